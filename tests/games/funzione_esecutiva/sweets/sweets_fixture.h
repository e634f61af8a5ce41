#pragma once

// Sweets on the attention games' fixture: the controller, a trial's start, the cells of the matrix by what
// they show, and the drop onto the child.
#include "funzione_esecutiva/attenzione_fixture.h"

#include "games/funzione_esecutiva/sweets/caramella.h"
#include "games/funzione_esecutiva/sweets/gestore_sweets.h"
#include "games/funzione_esecutiva/sweets/regole_sweets.h"
#include "games/funzione_esecutiva/sweets/satellite_detector.h"

namespace nubio::testing {

class SweetsTest : public GiocoAttenzioneTest {
  protected:
    std::string Scena() const override { return "Sweets"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreSweets::Costruisci(e, root); }
    std::string Parola() const override { return "sweets"; }

    GestoreSweets* Gioco() {
        Object* o = h_->try_find("GestoreSweets");
        return o ? o->get<GestoreSweets>() : nullptr;
    }
    // Waits until the next trial's matrix is shown and its timers run.
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco()->ProvaAperta() && Gioco()->treazioneattivo; }, "a trial");
    }
    Object* Matrice() { return Gioco()->step[static_cast<std::size_t>(Gioco()->difficolta)]; }
    // The thought sweet's picture.
    std::string Pensato() { return Gioco()->bambino->child(0)->get<Sprite>()->sprite; }
    static bool Mostra(Object* c, const std::string& immagine) {
        const Sprite* s = c->get<Sprite>();
        return c->active_self() && s->enabled && s->sprite == immagine;
    }
    // The n-th cell showing a copy of the thought sweet, or another sweet (null when none).
    Object* Copia(int n) {
        for (std::size_t i = 0; i < Matrice()->child_count(); ++i)
            if (Mostra(Matrice()->child(i), Pensato()) && n-- == 0)
                return Matrice()->child(i);
        return nullptr;
    }
    Object* Distrattore(int n) {
        for (std::size_t i = 0; i < Matrice()->child_count(); ++i) {
            Object* c = Matrice()->child(i);
            const Sprite* s = c->get<Sprite>();
            if (c->active_self() && s->enabled && !s->sprite.empty() && s->sprite != Pensato() && n-- == 0)
                return c;
        }
        return nullptr;
    }
    int Contate(const std::function<bool(Object*)>& f) {
        int n = 0;
        for (std::size_t i = 0; i < Matrice()->child_count(); ++i)
            n += f(Matrice()->child(i));
        return n;
    }
    // Drags a sweet onto the child (it is dropped there, and flies into the bag on its own).
    void AlBambino(Object* dolce) { Trascina(dolce, sweets::kPosizioneBambino + Vec2{-0.5f, 0}); }
};

} // namespace nubio::testing
