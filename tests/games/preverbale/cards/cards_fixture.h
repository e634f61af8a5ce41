#pragma once

// Cards on the preverbal games' fixture: the controller, the trial's phases and the cards by what they show.
#include "preverbale/giochi_fixture.h"

#include "engine/world/collider.h"
#include "games/preverbale/cards/carta.h"
#include "games/preverbale/cards/dorso.h"
#include "games/preverbale/cards/gestore_cards.h"
#include "shell/esercizio/giro_carta.h"

namespace nubio::testing {

class CardsTest : public GiocoPreverbaleTest {
  protected:
    std::string Scena() const override { return "Cards"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreCards::Costruisci(e, root); }
    std::string Parola() const override { return "cards"; }

    static std::vector<ChiaveParametro> Consegna(int livello, const std::string& prompt, int quantità,
                                                 int tempo) {
        return {{"difficoltà", std::to_string(livello)},
                {"prompt", prompt},
                {"quantità", std::to_string(quantità)},
                {"tempo", std::to_string(tempo)},
                {"valueDropDownGiocoScelto", "0"}};
    }

    GestoreCards* Gioco() {
        Object* o = h_->try_find("GestoreCards");
        return o ? o->get<GestoreCards>() : nullptr;
    }
    // Waits until the trial under way has its window open (hand turned up, timer running).
    bool AspettaProva() {
        return h_->wait_for([this] { return Gioco() && Gioco()->ProvaAperta() && Gioco()->treazioneattivo; },
                            "an open window");
    }
    int Modello() { return std::atoi(Gioco()->Carta->name().c_str()); }
    // The shown hand cards, in hand order.
    std::vector<Object*> Mano() {
        std::vector<Object*> v;
        for (int k = 0; k < 5; ++k)
            if (Object* m = Gioco()->CartaMano(k); m->active_self())
                v.push_back(m);
        return v;
    }
    // The shown hand card with the model's count, or one with another count.
    Object* Bersaglio() {
        for (Object* m : Mano())
            if (std::atoi(m->name().c_str()) == Modello())
                return m;
        return nullptr;
    }
    Object* Distrattore() {
        for (Object* m : Mano())
            if (std::atoi(m->name().c_str()) != Modello())
                return m;
        return nullptr;
    }
    // The pictures of a card's shown figures.
    static std::vector<std::string> Figure(Object* carta) {
        std::vector<std::string> v;
        for (std::size_t i = 0; i < carta->child_count(); ++i)
            if (carta->child(i)->active_self())
                v.push_back(carta->child(i)->get<Sprite>()->sprite);
        return v;
    }
    static bool Toccabile(Object* carta) {
        auto* c = carta->get<Collider>();
        return c && c->enabled;
    }
    // Whether a card (and its figures) is drawn over the model card and every figure on it.
    bool SopraIlModello(Object* carta) {
        int modello = Gioco()->Carta->get<Sprite>()->sorting_order;
        for (std::size_t i = 0; i < Gioco()->Carta->child_count(); ++i)
            modello = std::max(modello, Gioco()->Carta->child(i)->get<Sprite>()->sorting_order);
        if (carta->get<Sprite>()->sorting_order <= modello)
            return false;
        for (std::size_t i = 0; i < carta->child_count(); ++i)
            if (carta->child(i)->get<Sprite>()->sorting_order <= carta->get<Sprite>()->sorting_order)
                return false;
        return true;
    }
    // The feedback pictures' face, or "" while they are hidden.
    std::string Emoticon() {
        Object* e = Gioco()->Emoticons;
        return e->active_self() ? e->child(0)->get<Sprite>()->sprite : std::string();
    }
};

} // namespace nubio::testing
