/*
 * Plugs the scene's name, builder and word into the shared fixture and gives tests live readings
 * of the running controller. The readings go through Gioco, which looks the controller up again on
 * each call, so no pointer is kept here. Apart from AspettaProva they use it without a null check,
 * so a test should wait for a trial before it reads containers or sprites.
 */
#pragma once

// Battery on the preverbal games' fixture: the controller, the trial's phases and the containers' content.
#include "preverbale/giochi_fixture.h"

#include "engine/animation.h"
#include "engine/ui/image.h"
#include "games/preverbale/battery/gestore_battery.h"
#include "shell/esercizio/area_tocco.h"

namespace nubio::testing {

class BatteryTest : public GiocoPreverbaleTest {
  protected:
    std::string Scena() const override { return "Battery"; }
    void Costruisci(Engine& e, Object& root) const override { GestoreBattery::Costruisci(e, root); }
    std::string Parola() const override { return "battery"; }

    // Six of the parameters are plain ints, so swapped arguments still compile; the order here is
    // the one to follow.
    static std::vector<ChiaveParametro> Consegna(int differenza, int minimo, int massimo,
                                                 const std::string& prompt, int dimensione, int quantità,
                                                 int tempo) {
        return {{"differenza", std::to_string(differenza)},
                {"minNumeroStimoli", std::to_string(minimo)},
                {"maxNumeroStimoli", std::to_string(massimo)},
                {"prompt", prompt},
                {"dimensioneStimoli", std::to_string(dimensione)},
                {"quantità", std::to_string(quantità)},
                {"tempo", std::to_string(tempo)},
                {"valueDropDownGiocoScelto", "1"}};
    }

    GestoreBattery* Gioco() {
        Object* o = h_->try_find("GestoreBattery");
        return o ? o->get<GestoreBattery>() : nullptr;
    }
    // Waits until the trial under way has its window open (containers in, timer running).
    bool AspettaProva() {
        // The null check comes first because the wait may begin before the controller exists.
        return h_->wait_for([this] { return Gioco() && Gioco()->ProvaAperta() && Gioco()->treazioneattivo; },
                            "an open window");
    }
    // k must be a valid index: the cast would turn -1 into a huge one.
    Object* Contenitore(int k) { return Gioco()->Batteria[static_cast<std::size_t>(k)]; }
    int Target() { return Gioco()->prova.contenitoreTarget; }
    // The scales of a container's shown elements.
    std::vector<float> Scale(int k) {
        // Hidden children are skipped, so positions here need not match child indexes: scales 1,
        // 0.5 (hidden) and 0.8 give {1, 0.8}.
        std::vector<float> v;
        Object* c = Contenitore(k);
        for (std::size_t i = 0; i < c->child_count(); ++i)
            if (c->child(i)->active_self())
                v.push_back(c->child(i)->transform().scale.x);
        return v;
    }
    // Found by child position, so reordering the mascot's children changes what this reads.
    std::string Verdetto() { return Gioco()->mascotteBatteria->child(1)->get<Image>()->sprite; }
    std::string Mascotte() { return Gioco()->mascotteBatteria->child(2)->get<Image>()->sprite; }
};

} // namespace nubio::testing
