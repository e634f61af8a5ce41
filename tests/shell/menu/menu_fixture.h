#pragma once

// A menu opened headless with fake services: every scene the menus open is a stand-in, the main screen's
// student list holds one selected student, and the process-wide values start empty for every test.
#include "app_test_support.h"

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/menu/gestore_abilita_strumentali.h"
#include "shell/menu/gestore_discipline_scolastiche.h"
#include "shell/menu/registra_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

inline std::vector<std::string> SceneAperteDaiMenu() {
    std::vector<std::string> scene = {"Interfaccia"};
    for (const auto& e : GestoreAbilitàStrumentali::kEsercizi)
        scene.emplace_back(e.scena);
    for (const auto& e : GestoreDisciplineScolastiche::kEsercizi)
        scene.emplace_back(e.scena);
    return scene;
}

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override { AzzeraStato(); }
    void TearDown() override {
        h_.reset();
        AzzeraStato();
    }

    static void AzzeraStato() {
        GestoreAbilitàStrumentali::ultimoPannelloScelto.reset();
        GestoreDisciplineScolastiche::ultimoPannelloScelto.reset();
        GestoreInterfaccia::listaStudenti.clear();
        GestoreInterfaccia::idStudenteSelezionato.clear();
        GestoreInterfaccia::quesitiSchedeDidattichePrimaria.GetRowList().clear();
        GestoreInterfaccia::quesitiSchedeDidatticheSecondaria.GetRowList().clear();
    }

    // Selects one student of the main screen's list.
    static void SelezionaStudente(const std::string& nome, const std::string& cognome) {
        Studente altro;
        altro.Id = "3";
        altro.Nome = "Altro";
        altro.Cognome = "Studente";
        Studente s;
        s.Id = "7";
        s.Nome = nome;
        s.Cognome = cognome;
        GestoreInterfaccia::listaStudenti = {altro, s};
        GestoreInterfaccia::idStudenteSelezionato = "7";
    }

    // Starts the app with the stand-ins and opens a menu.
    ShellHarness& Apri(const std::string& scena) {
        ShellOptions o;
        o.scene_sostitutive = SceneAperteDaiMenu();
        o.setup = [](Engine& e) { RegistraMenu(e.scenes()); };
        // The old harness goes first: it puts back the services and the log sink it found when it started.
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->open(scena);
        return *h_;
    }

    template <class G> G* Gestore() {
        Object* o = h_->engine().find_any(std::is_same_v<G, GestoreAbilitàStrumentali>
                                              ? "GestoreAbilitàStrumentali"
                                              : "GestoreDisciplineScolastiche");
        return o ? o->get<G>() : nullptr;
    }

    // The marker of a tab button and its state.
    static Object* Indicatore(Object* tab) { return tab ? tab->child(0) : nullptr; }
    static float AlfaIndicatore(Object* tab) { return Indicatore(tab)->get<Image>()->color.a; }
    static Vec2 PosizioneIndicatore(Object* tab) { return Indicatore(tab)->rect().anchored_position; }
    static bool Interagibile(Object* o) { return o->get<Button>()->interactable; }

    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
