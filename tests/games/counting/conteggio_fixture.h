#pragma once

// A counting game opened on the app's harness with fake services: a hand-over written as the counting
// screen writes it, the back end's answers to the two posting steps, presses at world points, and what the
// game posted.
#include "app_test_support.h"
#include "counting/chiavi_counting.h"

#include "engine/engine.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "games/counting/gestore_counting.h"
#include "shell/esercizio/gestore_parametri.h"
#include "shell/esercizio/json_parametri.h"
#include "shell/interfaccia/gestore_interfaccia.h"
#include "shell/platform/fake_http_client.h"
#include "shell/platform/json.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/services.h"
#include "shell/sessione/chiavi_sessione.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class GiocoConteggioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GestoreCounting::risultati.reset();
        GestoreParametri::avviso.reset();
        GestoreInterfaccia::idStudenteSelezionato = std::string("7");
    }
    void TearDown() override {
        h_.reset();
        GestoreInterfaccia::idStudenteSelezionato.clear();
        GestoreCounting::risultati.reset();
        GestoreParametri::avviso.reset();
    }

    ShellHarness& h() { return *h_; }

    // The game's scene and its game word.
    virtual std::string Scena() const = 0;
    virtual std::string Parola() const = 0;

    // The hand-over the counting screen writes.
    static std::vector<ChiaveParametro> Consegna(const std::string& partenza, const std::string& modello,
                                                 const std::string& prompt, const std::string& quantità) {
        return ChiaviCounting(partenza, modello, prompt, quantità);
    }

    // Opens the game with its hand-over; the back end answers both posting steps (record id 41).
    void Avvia(const std::vector<ChiaveParametro>& chiavi, Vec2 schermo = {1920, 1080},
               bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.setup = [this](Engine&) { services().video = &video_; };
        video_.set_missing("Balloons.mp4");
        video_.set_missing("Token.mp4");
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->set_setting_text(kChiaveToken, "tokenuser3");
        h_->http().on(HttpMethod::Post, "/" + Parola() + "/esercizio",
                      HttpResponse::answer(201, R"({"id":41})"));
        h_->http().on(HttpMethod::Post, "/" + Parola() + "/dati/41/new", HttpResponse::answer(201, "{}"));
        JsonParametri::Crea(h_->engine(), chiavi);
        h_->open(Scena());
    }

    // A press of the primary pointer at a world point, held for one frame.
    void Premi(Vec2 mondo) {
        Engine& e = h_->engine();
        const Vec2 p = Camera::main(e)->world_to_screen({mondo.x, mondo.y, 0}, e.screen_size());
        e.input().push(InputEvent::pointer_event(InputEvent::Type::PointerDown, p));
        h_->frames(1);
        e.input().push(InputEvent::pointer_event(InputEvent::Type::PointerUp, p));
        h_->frames(1);
    }
    void Premi(Object* o) { Premi(o->world_position().xy()); }

    // The bodies the game posted to each step, in order.
    std::vector<std::string> Corpi(const std::string& passo) {
        std::vector<std::string> corpi;
        for (const HttpRequest& r : h_->http().requests())
            if (r.url.find("/rua/edu/" + Parola() + "/" + passo) != std::string::npos)
                corpi.push_back(r.body.value_or(""));
        return corpi;
    }
    // The detail records posted, as JSON objects.
    std::vector<Json> Dettagli() {
        std::vector<Json> righe;
        for (const std::string& c : Corpi("dati/41/new")) {
            Json j = Json::parse(c, nullptr, false);
            for (const Json& r : j)
                righe.push_back(r);
        }
        return righe;
    }
    // Waits until the run is over and the counting screen shows its summary; gives the summary.
    std::string AspettaRisultati() {
        if (!h_->wait_for_scene("Counting"))
            return {};
        h_->advance(0.2);
        return h_->visible("PopUp") ? h_->text("PopUp/Messaggio") : std::string();
    }

    // Whether the hint button is in view (it comes and goes by its scale).
    bool SuggerimentoInVista() {
        Object* s = h_->try_find("Suggerimento");
        return s && s->active_self() && s->transform().scale.x > 0.5f;
    }

    // With NUBIO_SCREENSHOT_DIR set, writes the current frame there as <scene>_<stato>.png.
    // A drawn state: every piece inside the window and no text out of its box; the frame written when asked.
    void Foto(const std::string& stato) {
        FotoSeRichiesta(*h_, Scena() + "_" + stato + ".png");
        EXPECT_EQ(PezziFuoriFinestra(h_->engine()), std::vector<std::string>{}) << stato;
        EXPECT_EQ(TestiFuoriMisura(h_->engine().scene_root()), std::vector<std::string>{}) << stato;
    }
    // The pictures the open scene names that have no file (each would be drawn as a placeholder).
    std::vector<std::string> ImmaginiMancanti() {
        return testing::ImmaginiMancanti(h_->engine().scene_root());
    }

    FakeVideoService video_;
    std::unique_ptr<ShellHarness> h_;
};

} // namespace nubio::testing
