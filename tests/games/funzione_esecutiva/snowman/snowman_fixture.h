#pragma once

// Snowman on the attention games' fixture: the controller, a trial's start and the snowmen of the shelf.
#include "funzione_esecutiva/attenzione_fixture.h"

#include "games/funzione_esecutiva/snowman/gestore_snowman.h"
#include "games/funzione_esecutiva/snowman/robot.h"

namespace nubio::testing {

class SnowmanTest : public GiocoAttenzioneTest {
  protected:
    std::string Scena() const override { return "Snowman"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreSnowman::Costruisci(e, root); }
    std::string Parola() const override { return "snowman"; }

    GestoreSnowman* Gioco() {
        Object* o = h_->try_find("GestoreSnowman");
        return o ? o->get<GestoreSnowman>() : nullptr;
    }
    // Waits until the next trial's shelf is shown and its timers run.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco()->ProvaAperta() && Gioco()->treazioneattivo; }, "a trial");
    }
    // The i-th snowman of the level's shelf.
    Object* Figura(int i) { return Gioco()->Scaffale()->child(static_cast<std::size_t>(i)); }
    // The index of the n-th complete snowman of the shelf.
    int Distrattore(int n) {
        Object* s = Gioco()->Scaffale();
        for (std::size_t i = 0; i < s->child_count(); ++i)
            if (s->child(i)->get<Sprite>()->sprite.ends_with("/Toys0") && n-- == 0)
                return static_cast<int>(i);
        return -1;
    }
};

} // namespace nubio::testing
