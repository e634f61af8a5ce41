#pragma once

// Cars on the games' fixture: the controller, a trial's arming, the keys and the route's nodes, and the
// presses of a plan.
#include "comune/gioco_fixture.h"

#include "engine/animation.h"
#include "engine/world/sprite.h"
#include "games/pianificazione/cars/gestore_cars.h"
#include "games/pianificazione/cars/regole_cars.h"
#include "games/pianificazione/gestore_pianificazione.h"

namespace nubio::testing {

class CarsTest : public GiocoTest {
  protected:
    std::string Scena() const override { return "Cars"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreCars::Costruisci(e, root); }
    std::string Parola() const override { return "cars"; }
    std::string ScenaParametri() const override { return "Pianificazione"; }
    std::optional<std::string>& Risultati() const override { return GestorePianificazione::risultati; }

    void Avvia(int livello, int prove, bool suggerimenti = false, Vec2 schermo = {1920, 1080},
               bool disegna = false) {
        AvviaGioco(livello, prove, suggerimenti, "Cars", schermo, disegna);
    }
    GestoreCars* Gioco() {
        Object* o = h_->try_find("GestoreCars");
        return o ? o->get<GestoreCars>() : nullptr;
    }
    // Waits until the next trial is armed (the keys take presses).
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco()->ProvaAperta() && Gioco()->treazioneattivo; }, "a trial");
    }
    int Forcelle() { return Gioco()->step[static_cast<std::size_t>(Gioco()->difficolta)]; }
    // The key of a turn, and the other one.
    Object* Tasto(int svolta) { return Gioco()->bottoni[static_cast<std::size_t>(svolta)]; }
    Object* TastoGiusto(int forcella) { return Tasto(Gioco()->percorso[static_cast<std::size_t>(forcella)]); }
    Object* TastoSbagliato(int forcella) {
        return Tasto(1 - Gioco()->percorso[static_cast<std::size_t>(forcella)]);
    }
    void Premi(Object* tasto) {
        const Vec2 p = tasto->world_position().xy();
        Giù(p);
        Su(p);
    }
    // Presses the right key at every fork of the route.
    void Pianifica() {
        const int d = Forcelle();
        for (int j = 0; j < d; ++j)
            Premi(TastoGiusto(j));
    }
    Object* Macchina() { return Gioco()->macchina; }
    Vec2 PosizioneMacchina() { return Macchina()->world_position().xy(); }
    float Angolo() { return Macchina()->transform().rotation.z; }
    Object* Freccia(int i) { return Gioco()->boxFreccia[static_cast<std::size_t>(i)]->child(0); }
    static bool Suona(Object* o, std::string_view clip) { return o->get<Animation>()->is_playing(clip); }
};

} // namespace nubio::testing
