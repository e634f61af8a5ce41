#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace nubio {

class Collider;
class Object;
class SortingGroup;
class Sprite;
class Trail;

// How a draggable piece moves on its own; every game's piece is one of these with its own numbers.
struct ConfigurazionePezzo {
    // The piece's height is held within these bounds every frame (also while it is dragged).
    float yMinimo = -4.3f;
    float yMassimo = 4.3f;
    // Flying home, each frame covers the fraction min(1, velocitàRitorno × frame time) of what is left.
    float velocitàRitorno = 5;
    // Above 0: the piece flies home in a straight line at this many world units per second instead (the
    // scale, with `ritornoScala`, still by the fraction).
    float velocitàLineare = 0;
    // While dragged the piece stands this many pixels of the 1080-line reference above the pointer (scaled
    // to the window), so the finger does not hide it.
    float sopraIlPuntatore = 0;
    // The trail is on while the piece flies home (a return trail) instead of while it is held.
    bool sciaAlRitorno = false;
    // Also the scale flies back to the home scale (pieces that grow while dragged).
    bool ritornoScala = false;
    // Within this distance of home the piece takes its home drawing orders; with `aggancia` it also
    // jumps onto its home position and scale there.
    float distanzaOrdineCasa = 0.01f;
    bool aggancia = false;
    // Within this distance of home the flight ends on the home position.
    float distanzaArrivo = 0.01f;
    // Whenever not dragged the piece is drawn home, placed or not, and keeps its home orders (a tool that
    // always springs back, like the detector), instead of flying home only after a drag.
    bool ritornoContinuo = false;
    // Drawing orders of the picture and the trail: at home, and while dragged.
    int ordineCasa = 2;
    int ordineTrailCasa = 1;
    int ordineTrascinato = 5;
    int ordineTrailTrascinato = 4;
    // Scale while dragged and after a release; zero leaves the scale alone.
    Vec2 scalaTrascinato{0, 0};
    Vec2 scalaRilascio{0, 0};
    // A resting piece near home bobs up and down: home + (0, sin(phase) × ampiezza), the phase growing by
    // velocitàOscillazione per second, while it is within sogliaOscillazione of home and not flying.
    bool oscilla = false;
    float ampiezzaOscillazione = 1.f / 25;
    float velocitàOscillazione = 5;
    float sogliaOscillazione = 0.1f;
};

// The one draggable world piece of the games (the snowmen, the sweets, the detector, the objects to tidy):
// pressed, dragged and released on its own collider by the primary pointer only (a second finger never
// takes a piece), its height held within bounds, flying home after a release and landing exactly there,
// its trail on while held, its drawing orders raised while dragged, and its home taken again each time it
// comes into view. (The engine gives a press on a spot where the interface lies over the piece to the
// interface.)
//
// A game's piece derives from it, sets `config` and reacts in Premuto, Trascinato (every frame of a drag,
// after the piece has followed the pointer) and Rilasciato; a piece that reaches its goal calls Posa.
class PezzoTrascinabile : public CopyableComponent<PezzoTrascinabile> {
  public:
    ConfigurazionePezzo config;

    // ---- state, under the games' own names ----
    // Home: where the piece stood when it came into view, and its scale then.
    Vec2 posizioneiniziale;
    Vec3 scalaIniziale{1, 1, 1};
    // Being dragged; flying home; held by a press; placed on its goal (it then no longer flies home).
    bool attivo = false;
    bool riposiziona = false;
    bool trascina = false;
    bool posizionato = false;
    // Phase of the resting bob, radians.
    float valore = 0;

    // Scene pieces: the arrow shown while the piece is held (optional), and the picture, trail, collider
    // and sorting group, found on the object (the trail also on a child) when not set by the layout.
    Object* freccia = nullptr;
    Sprite* immagine = nullptr;
    Trail* scia = nullptr;
    Collider* collisore = nullptr;
    SortingGroup* gruppo = nullptr;

    // The piece has reached its goal: trail off, arrow hidden, no longer held or dragged, placed; with
    // `spegniCollider` its own collider goes off too, so nothing can take it again.
    void Posa(bool spegniCollider);
    // Puts the piece on its home position (keeping its z) and scale at once.
    void MettiACasa();
    // Distance from home (x and y).
    float DistanzaDaCasa() const;
    // The piece's position (x and y of its world position).
    Vec2 Posizione() const;
    // Moves the piece to a world point (x and y; z kept).
    void Sposta(Vec2 punto);
    // Sets the drawing orders of the picture (and of the sorting group) and of the trail.
    void Ordina(int immagine, int scia);
    // Switches the trail on (it starts afresh where the piece is) or off.
    void Scia(bool accesa);
    // The primary pointer's position on the world plane (through the main camera), raised by
    // `sopraIlPuntatore`.
    Vec2 PuntatoreNelMondo() const;

    void start() override;
    void on_activate() override;
    void update(double dt) override;
    void on_pointer_press() override;
    void on_pointer_drag() override;
    void on_pointer_release() override;
    void remap(const CloneMap& map) override;

  protected:
    // What the game's piece adds to a press, to each drag frame and to a release.
    virtual void Premuto() {}
    virtual void Trascinato() {}
    virtual void Rilasciato() {}
    // What the piece adds to coming into view (after home is taken) and to each frame.
    virtual void Mostrato() {}
    virtual void Aggiorna(double dt) {}
    // The flight home has ended on home.
    virtual void Arrivato() {}

  private:
    void TrovaParti();
};

} // namespace nubio
