#pragma once

// Riordina on the games' fixture: the controller, a trial's start, the doors and signs, the objects of the
// room being visited, and the moves a child makes (a tap on a door, an object carried onto a sign).
#include "comune/gioco_fixture.h"

#include "engine/world/sprite.h"
#include "games/autonomie/gestore_autonomie.h"
#include "games/autonomie/riordina/gestore_riordina.h"
#include "games/autonomie/riordina/oggetto.h"
#include "games/autonomie/riordina/regole_riordina.h"

namespace nubio::testing {

class RiordinaTest : public GiocoTest {
  protected:
    using Stanza = riordina::Stanza;

    std::string Scena() const override { return "Riordina"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreRiordina::Costruisci(e, root); }
    std::string Parola() const override { return "autonomie"; }
    std::string ScenaParametri() const override { return "Autonomie"; }
    std::optional<std::string>& Risultati() const override { return GestoreAutonomie::risultati; }

    void Avvia(int livello, int prove, bool suggerimenti = false, Vec2 schermo = {1920, 1080},
               bool disegna = false) {
        AvviaGioco(livello, prove, suggerimenti, "Riordina", schermo, disegna);
    }
    GestoreRiordina* Gioco() {
        Object* o = h_->try_find("GestoreRiordina");
        return o ? o->get<GestoreRiordina>() : nullptr;
    }
    // Waits until the next trial's doors can be tapped.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco()->ProvaAperta() && Gioco()->onsetattivo; }, "a trial");
    }
    // The sign of a room (in the hall the bedroom is reached by the central door).
    Object* Cartello(Stanza s) { return Gioco()->stanze[static_cast<std::size_t>(s)]; }
    Object* Porta(Stanza s) {
        return !Gioco()->StanzaAttuale() && s == Stanza::Letto ? Gioco()->stanze[3] : Cartello(s);
    }
    using GiocoTest::Tocca;
    // Taps a door or sign where it stands.
    void Tocca(Object* o) {
        const Vec2 p = o->world_position().xy();
        Giù(p);
        Su(p);
    }
    // Taps the way into a room and waits until the room is shown.
    void Entra(Stanza s) {
        Tocca(Porta(s));
        h_->advance(1.1);
    }
    // The objects shown in the room being visited: the misplaced ones ("Target") or those that belong.
    std::vector<Object*> Oggetti(bool fuoriPosto) {
        std::vector<Object*> out;
        Object* c = Gioco()->scenari[static_cast<std::size_t>(*Gioco()->StanzaAttuale())];
        for (std::size_t i = 0; i < c->child_count(); ++i)
            if (Object* o = c->child(i); o->active_self() && (o->name() == "Target") == fuoriPosto)
                out.push_back(o);
        return out;
    }
    static int Id(Object* o) { return o->get<Oggetto>()->Id(); }
    // Carries an object onto a sign and lets it go there.
    void Porta(Object* oggetto, Object* cartello) { Trascina(oggetto, cartello->world_position().xy()); }
    // Carries every misplaced object of the room onto its own room's sign, each leaving before the next.
    void Riordina() {
        for (Object* o : Oggetti(true)) {
            Porta(o, Cartello(*riordina::StanzaDi(Id(o))));
            h_->advance(1.2);
        }
    }
};

} // namespace nubio::testing
