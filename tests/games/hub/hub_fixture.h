#pragma once

// A hub opened headless with fake services and a fake video service: the games are stand-ins (or missing),
// the menu's last tab and the process-wide values start empty for every test.
#include "app_test_support.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/autonomie/gestore_autonomie.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "games/pianificazione/gestore_pianificazione.h"
#include "shell/esercizio/anteprima_video.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/menu/gestore_abilita_strumentali.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nubio::testing {

class HubTest : public ::testing::Test {
  protected:
    void SetUp() override { Azzera(); }
    void TearDown() override {
        h_.reset();
        Azzera();
    }
    static void Azzera() {
        GestoreAbilitàStrumentali::ultimoPannelloScelto.reset();
        GestoreFunzioneEsecutiva::risultati.reset();
        GestoreAutonomie::risultati.reset();
        GestorePianificazione::risultati.reset();
        GestoreParametri::avviso.reset();
        GestoreInterfaccia::idStudenteSelezionato.clear();
    }

    // Starts the app with the given stand-in game scenes and opens a hub (a hand-over, when given, is made
    // first, as a game leaving would leave it).
    ShellHarness& Apri(const std::string& scena, std::vector<std::string> giochi = {},
                       const std::vector<ChiaveParametro>* consegna = nullptr, bool disegna = false,
                       Vec2 schermo = {1920, 1080}) {
        ShellOptions o;
        giochi.push_back("Vuota");
        o.scene_sostitutive = giochi;
        o.prima_scena = "Vuota";
        o.software_render = disegna;
        o.schermo = schermo;
        o.setup = [this](Engine&) { services().video = &video_; };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        if (consegna)
            JsonParametri::Crea(h_->engine(), *consegna);
        h_->open(scena);
        return *h_;
    }

    template <class G> G* Gestore(const char* nome) {
        Object* o = h_->engine().find_any(nome);
        return o ? o->get<G>() : nullptr;
    }
    std::vector<std::string> Opzioni(std::string_view dropdown) {
        return h_->app().get<Dropdown>(dropdown)->options();
    }
    int Indice(std::string_view dropdown) { return h_->app().get<Dropdown>(dropdown)->value(); }
    std::string Video() {
        auto* v = h_->app().get<AnteprimaVideo>("video");
        return v ? v->Sorgente() : std::string();
    }
    // Taps a button and waits for the message popup; gives its title and message.
    std::pair<std::string, std::string> Popup(std::string_view bottone) {
        h_->tap(bottone);
        h_->advance(0.1);
        std::pair<std::string, std::string> t{h_->text("PopUp/Intestazione/Titolo"),
                                              h_->text("PopUp/Messaggio")};
        EXPECT_TRUE(h_->visible("PopUp")) << bottone;
        h_->tap("PopUp/Intestazione/Chiudi");
        h_->advance(0.25);
        EXPECT_FALSE(h_->visible("PopUp")) << bottone;
        return t;
    }
    // The hand-over's text as the start button left it ("" when none).
    std::string Consegna() {
        Object* o = JsonParametri::Trova(h_->engine());
        return o && o->get<Text>() ? o->get<Text>()->text : std::string();
    }

    // The trial-count stepper of the open screen, as every parameter screen has it: steps, clamps of typed
    // counts (the edit ends with a tap on `altrove`) and both buttons after each, then a typed count
    // confirmed by a tap on "Più", which is clamped once and stepped once.
    void ControllaStepperProve(const std::string& altrove) {
        ShellHarness& h = *h_;
        struct Caso {
            const char* prima;
            const char* azione; // "Più", "Meno" or a typed text
            const char* dopo;
            bool più, meno;
        };
        const Caso casi[] = {
            {"98", "Più", "99", false, true}, {"2", "Meno", "1", true, false}, {"10", "0", "1", true, false},
            {"10", "150", "99", false, true}, {"10", "", "1", true, false},    {"10", "42", "42", true, true},
            {"5", "Più", "6", true, true},
        };
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.prima) + " " + c.azione);
            h.set_field("valoreNumeroDiEsercizi", c.prima);
            h.find("numeroDiEsercizi/Più")->get<Button>()->interactable = true;
            h.find("numeroDiEsercizi/Meno")->get<Button>()->interactable = true;
            const std::string azione = c.azione;
            if (azione == "Più" || azione == "Meno") {
                h.tap("numeroDiEsercizi/" + azione);
            } else {
                h.set_field("valoreNumeroDiEsercizi", "");
                h.type("valoreNumeroDiEsercizi", azione);
                // The edit ends when the teacher taps elsewhere.
                h.tap(altrove);
            }
            EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), c.dopo);
            EXPECT_EQ(h.interactable("numeroDiEsercizi/Più"), c.più);
            EXPECT_EQ(h.interactable("numeroDiEsercizi/Meno"), c.meno);
        }
        h.set_field("valoreNumeroDiEsercizi", "");
        h.type("valoreNumeroDiEsercizi", "7");
        h.tap("numeroDiEsercizi/Più");
        EXPECT_EQ(h.text("valoreNumeroDiEsercizi/Text"), "8");
        EXPECT_TRUE(h.app().audio().has_played("Audio/Bottone"));
    }

    // Opens a parameter screen drawn with the real renderer on a screen of `schermo` pixels, the games'
    // previews showing their pictures behind the videos (each video named is taken as missing), and lets it
    // settle.
    ShellHarness& ApriDisegnato(const std::string& scena, const std::vector<std::string>& senzaVideo,
                                Vec2 schermo, const std::vector<ChiaveParametro>* consegna = nullptr) {
        for (const std::string& v : senzaVideo)
            video_.set_missing(v);
        Apri(scena, {}, consegna, true, schermo);
        h_->advance(0.3);
        return *h_;
    }
    // With NUBIO_SCREENSHOT_DIR set, writes the drawn screen there as `file`; every visible text that runs
    // out of its box fails the test, named with `stato`.
    void ControllaDisegno(const std::string& stato, const std::string& file) {
        FotoSeRichiesta(*h_, file);
        for (const std::string& f : TestiFuoriMisura(h_->engine().scene_root()))
            ADD_FAILURE() << stato << ": text runs out of its box: " << f;
    }

    FakeVideoService video_;
    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
