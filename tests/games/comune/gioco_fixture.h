#pragma once

// A game of the instrumental-skills hubs and parameter screens opened on the app's harness with fake
// services: a hand-over written as its parameter screen writes it, the back end's answers to the two posting
// steps, pointer actions at world points (a finger id for two-finger cases), screenshots and the check that
// every picture the scene names exists.
#include "app_test_support.h"

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "games/funzione_esecutiva/gestore_funzione_esecutiva.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/esercizio/risultati.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/json.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace nubio::testing {

// The two windows a game's screenshots are taken in (INSTANTIATE_TEST_SUITE_P(..., Finestre(),
// NomeFinestra)).
struct Finestra {
    const char* nome;
    Vec2 schermo;
};
inline auto Finestre() {
    return ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"800", {800, 600}});
}
inline std::string NomeFinestra(const ::testing::TestParamInfo<Finestra>& info) {
    return info.param.nome;
}

class GiocoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Risultati().reset();
        GestoreParametri::avviso.reset();
        GestoreInterfaccia::idStudenteSelezionato = "7";
    }
    void TearDown() override {
        h_.reset();
        GestoreInterfaccia::idStudenteSelezionato.clear();
        Risultati().reset();
        GestoreParametri::avviso.reset();
    }

    ShellHarness& h() { return *h_; }

    // The game's scene, its builder and its game word.
    virtual std::string Scena() const = 0;
    virtual void Costruisci(Engine& e, Object& root) const = 0;
    virtual std::string Parola() const = 0;
    // The parameter screen the game goes back to (a stand-in unless the app registers it) and the summary it
    // leaves there.
    virtual std::string ScenaParametri() const { return "FunzioneEsecutiva"; }
    virtual std::optional<std::string>& Risultati() const { return GestoreFunzioneEsecutiva::risultati; }

    // The back end answers the two posting steps (record id 41).
    void Risposte() { rispondi_ = true; }

    void Avvia(const std::vector<ChiaveParametro>& chiavi, Vec2 schermo = {1920, 1080},
               bool disegna = false) {
        ShellOptions o;
        o.scene_sostitutive = {ScenaParametri()};
        o.prima_scena = ScenaParametri();
        o.schermo = schermo;
        o.software_render = disegna;
        // A trial of the longest games takes some 45 s of fake time to set up.
        o.watchdog_seconds = 60;
        o.setup = [this](Engine& e) {
            if (!e.scenes().contains(Scena()))
                e.scenes().add(Scena(), [this](Engine& en, Object& root) { Costruisci(en, root); });
        };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->set_setting_text(kChiaveToken, "tokenuser3");
        if (rispondi_) {
            h_->http().on(HttpMethod::Post, "/" + Parola() + "/esercizio",
                          HttpResponse::answer(201, R"({"id":41})"));
            h_->http().on(HttpMethod::Post, "/" + Parola() + "/dati/41/new", HttpResponse::answer(201, "{}"));
        }
        JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(Scena());
    }

    // The hand-over of a single-game hub (level, hints, trial count, the game's name), then the game.
    void AvviaGioco(int livello, int prove, bool suggerimenti, const std::string& gioco,
                    Vec2 schermo = {1920, 1080}, bool disegna = false) {
        Avvia({{"difficoltà", std::to_string(livello)},
               {"prompt", suggerimenti ? "1" : "0"},
               {"quantità", std::to_string(prove)},
               {"valueDropDownGiocoScelto", gioco}},
              schermo, disegna);
    }
    // How many times a clip was played.
    int Suonato(const std::string& clip) {
        int n = 0;
        for (const auto& p : h_->app().audio().played())
            n += p.clip == clip;
        return n;
    }

    Vec2 Schermo(Vec2 mondo) {
        Engine& e = h_->engine();
        return Camera::main(e)->world_to_screen({mondo.x, mondo.y, 0}, e.screen_size());
    }
    void Evento(InputEvent::Type tipo, Vec2 mondo, int dito) {
        h_->engine().input().push(InputEvent::pointer_event(tipo, Schermo(mondo), dito));
        h_->frames(1);
    }
    void Giù(Vec2 m, int dito = 0) { Evento(InputEvent::Type::PointerDown, m, dito); }
    void Muovi(Vec2 m, int dito = 0) { Evento(InputEvent::Type::PointerMove, m, dito); }
    void Su(Vec2 m, int dito = 0) { Evento(InputEvent::Type::PointerUp, m, dito); }
    // A tap at a world point: down in one frame, up in the next at the same place on screen (also when the
    // press ended the game and its scene, camera included).
    void Tocca(Vec2 m, int dito = 0) {
        const Vec2 p = Schermo(m);
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p, dito));
        h_->frames(1);
        h_->engine().input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p, dito));
        h_->frames(1);
    }
    // Drags an object from where it stands to a world point in a few frames, then lifts the pointer.
    void Trascina(Object* o, Vec2 a, int passi = 10) {
        const Vec2 da = o->world_position().xy();
        Giù(da);
        for (int i = 1; i <= passi; ++i)
            Muovi(da + (a - da) * (static_cast<float>(i) / static_cast<float>(passi)));
        Su(a);
    }

    // The two posts of a run that has ended, against the back end's answers of Risposte(): checks the
    // record's address and body, and gives the details' body with each trial's "onset" and "tr" as numbers
    // (an "onset" left out counts as -1).
    struct Inviato {
        std::string dettagli;
        std::vector<int> onset, tr;
    };
    Inviato Invio(const std::string& record) {
        Inviato out;
        const auto r = h_->http().requests();
        EXPECT_EQ(r.size(), 2u);
        if (r.size() != 2 || !r[1].body)
            return out;
        EXPECT_NE(r[0].url.find("/rua/edu/" + Parola() + "/esercizio"), std::string::npos) << r[0].url;
        EXPECT_EQ(r[0].body, record);
        EXPECT_NE(r[1].url.find("/rua/edu/" + Parola() + "/dati/41/new"), std::string::npos) << r[1].url;
        out.dettagli = *r[1].body;
        auto d = json_parse(out.dettagli);
        EXPECT_TRUE(d) << out.dettagli;
        if (!d)
            return out;
        for (const auto& riga : d.value()) {
            out.onset.push_back(riga.contains("onset") ? std::stoi(riga["onset"].get<std::string>()) : -1);
            out.tr.push_back(std::stoi(riga["tr"].get<std::string>()));
        }
        return out;
    }

    // A drawn state a child meets: every piece lies inside the window and no text runs out of its box (each
    // one fails the test, named with the state); with NUBIO_SCREENSHOT_DIR set the frame is written there as
    // <scene>_<stato>.png.
    void Foto(const std::string& stato) {
        FotoSeRichiesta(*h_, Scena() + "_" + stato + ".png");
        EXPECT_EQ(PezziFuoriFinestra(h_->engine()), std::vector<std::string>{}) << stato;
        EXPECT_EQ(TestiFuoriMisura(h_->engine().scene_root()), std::vector<std::string>{}) << stato;
    }
    // The pictures the open scene names that have no file (each would be drawn as a placeholder).
    std::vector<std::string> ImmaginiMancanti() {
        return testing::ImmaginiMancanti(h_->engine().scene_root());
    }

    std::unique_ptr<ShellHarness> h_;
    bool rispondi_ = false;
};

} // namespace nubio::testing
