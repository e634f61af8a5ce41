#pragma once

#include "engine/math.h"
#include "engine/sequence.h"
#include "games/pianificazione/cars/regole_cars.h"
#include "shell/esercizio/gestore_prove.h"

#include <array>
#include <optional>
#include <string>

namespace nubio {

class AudioSource;
class Engine;
class Object;

// "Cars", the planning game: a road map on which every fork splits in two; the car waits at the first fork
// and a fuel can stands at the end of one route. The child plans the whole route in advance, fork by fork,
// with a left and a right key; each entry shows an arrow in its box, a wrong one ends the trial at once, and
// a complete plan sends the car along the route to the can. The level sets the forks (1 to 4); the hint
// lights the route up. Built on the kit's trial frame (game word "cars", record field "lunghezzaSequenza",
// summary with onset into the planning hub).
class GestoreCars : public GestoreProve {
  public:
    // The keys', boxes' and arrows' clips.
    static constexpr std::string_view kApparizioneTasto = "ApparizioneTasto";
    static constexpr std::string_view kAnimazioneTasto = "AnimazioneTasto";
    // The arrows' colours for a right and a wrong entry, and the route's highlight.
    static const Color kVerde;
    static const Color kRosso;
    static const Color kEvidenziato;

    // Forks per level, and the trial's route (entry i: the turn at fork i, 0 left, 1 right).
    std::array<int, 4> step = cars::kStep;
    std::array<int, 4> percorso{};
    // Key presses accepted in the trial: the fork the next press decides.
    int indice = 0;

    // ---- scene objects ----
    // The keys "TastoSx" and "TastoDx" (each with a circular touch area, its click and its two clips).
    std::array<Object*, 2> bottoni{};
    // The arrow boxes: box i shows the entry for fork i; its first child is the arrow, pointing right.
    std::array<Object*, 4> boxFreccia{};
    // The road trees, one per level (the first child of each is its first fork).
    std::array<Object*, 4> Step{};
    // The car (first child: its smoke) and the fuel can.
    Object* macchina = nullptr;
    Object* carburante = nullptr;
    // The controller's own sound (wrong entries, arrival).
    AudioSource* audio = nullptr;

    // ---- the car ----
    // Its target point, target heading (none: it keeps its angle), smoothing velocity, whether an arrival
    // counts now, and the platform turning with it.
    Vec3 posizione{cars::kPartenza.x, cars::kPartenza.y, 0};
    std::optional<float> targetRotation;
    Vec2 velocity{0, 0};
    bool detect = false;
    Object* piattaformaDaRuotare = nullptr;

    // The road tree of the level, its first fork, and node k of the trial's route (0 the first fork, the
    // level's forks count the end).
    Object* Albero() const;
    Object* PrimaForcella() const;
    Object* NodoDelPercorso(int k) const;
    // A node's road piece (none for the first fork) and fork platform (none for an end).
    Object* Strada(Object* nodo, int k) const;
    Object* Piattaforma(Object* nodo, int k) const;
    // Colours the road pieces of the route's nodes after the first fork, its end included (the first fork has
    // none).
    void ColoraPercorso(const Color& colore);
    // The car met a collider: the can ends the trip (arrival), anything else is ignored.
    void Incontro(Object& altro);
    // A press on a key that reached it (its touch area on).
    void Premi(Object* tasto);
    // Whether the car stands at the start point (within 0.2).
    bool InPartenza(float entro = 0.2f) const;

    // Builds the scene: the layout and this controller.
    static void Costruisci(Engine& engine, Object& root);

  protected:
    ConfigurazioneProve Configura() override;
    void Inizia() override;
    void ApplicaSuggerimento() override;
    void Aggiorna(double dt) override;

  private:
    Task Run();
    Task Viaggia();
    Task LoadRun();
    Task InitMacchina();
    void Muovi(double dt);
    void Tasti(bool attivi);
    void Nascondi(Object* o);
};

} // namespace nubio
