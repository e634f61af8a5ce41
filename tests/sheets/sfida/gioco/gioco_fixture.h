#pragma once

// The challenge game opened on the app's harness with fake services: on top of the challenge fixture's reset
// values, the menu's and the set-up's process-wide values written by the test (a school order, year, subject
// and file, both teams' question lines, the instructions and the help level), a fake video service, the
// set-up screen as a stand-in.
#include "sfida/sfida_fixture.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "sheets/sfida/gestore_discipline_scolastiche_sfida.h"
#include "sheets/sfida/gestore_schede_didattiche_sfida.h"
#include "sheets/sfida/gioco/gestore_scheda_sfide.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/random.h"
#include "shell/platform/services.h"
#include "shell/widgets/ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nubio::testing {

class SfidaGiocoTest : public SfidaTest {
  protected:
    static constexpr const char* kSuono = "Sfide/Primaria/III/Arte/Le forme";

    void SetUp() override {
        SfidaTest::SetUp();
        ValoriDelGioco();
    }
    // What the menu and the set-up hand to the game: a file of the third primary year's art, three questions
    // a team, the instructions, no help.
    static void ValoriDelGioco() {
        using M = GestoreDisciplineScolasticheSfida;
        using S = GestoreSchedeDidatticheSfida;
        M::csvSelezionato = RisorsaTesto{"Le forme", ""};
        M::anno = "III";
        M::ordinamento = "Primaria";
        S::domandeRossa = RigheSfida(3, 1, "r");
        S::domandeAzzurra = RigheSfida(3, 2, "b");
        S::istruzioni = "Leggete la domanda.\\nPoi scegliete una risposta.";
        S::valoreNumeroDiDomande = 3;
    }

    // Opens the game (the set-up as a stand-in) with a seeded random service.
    void Apri(Vec2 schermo = {1920, 1080}, bool disegna = false) {
        ShellOptions o;
        o.prima_scena = "";
        o.schermo = schermo;
        o.software_render = disegna;
        o.scene_sostitutive = {"SchedeDidatticheSfida"};
        o.setup = [this](Engine&) {
            services().video = &video_;
            services().random = &random_;
        };
        h_.reset();
        h_ = std::make_unique<ShellHarness>(std::move(o));
        h_->app().audio().set_clip_length(kSuono, 1.0);
        h_->open("SchedaSfida");
    }
    // Opens the game and waits for the end of the intro.
    void ApriEGioca(Vec2 schermo = {1920, 1080}, bool disegna = false) {
        Apri(schermo, disegna);
        h_->wait_for([this] { return Gioco() && Gioco()->InGioco(); }, "the end of the intro");
        h_->frames(2);
    }

    GestoreSchedaSfide* Gioco() {
        Object* o = h_->try_find("GestoreSchedaSfide");
        return o ? o->get<GestoreSchedaSfide>() : nullptr;
    }
    static std::string Pannello(bool rossa) { return rossa ? "ScenaQuesitiRosso" : "ScenaQuesitiAzzurro"; }
    std::string Opzione(bool rossa, int n) { return Pannello(rossa) + "/Pagina/" + std::to_string(n); }
    // The option of a question line that is right (or, with `giusta` false, the first wrong one).
    static int Scelta(const std::string& riga, bool giusta) {
        const int g = riga.back() - '0';
        return giusta ? g : (g == 1 ? 2 : 1);
    }
    // A team answers its current question (right or wrong) and, when the interlude shows, goes on.
    void Rispondi(bool rossa, bool giusta) {
        GestoreSchedaSfide::Squadra& s = rossa ? Gioco()->rossi : Gioco()->azzurri;
        const auto& righe =
            rossa ? GestoreSchedeDidatticheSfida::domandeRossa : GestoreSchedeDidatticheSfida::domandeAzzurra;
        h_->tap(Opzione(rossa, Scelta(righe[static_cast<std::size_t>(s.stato.nDomanda)], giusta)));
        h_->frames(1);
        if (s.stato.inIntermezzo)
            h_->tap(Pannello(rossa) + "/Intermezzo/ProssimaButton");
        h_->frames(1);
    }
    // Screen point of an object (pixels, y upwards).
    Vec2 Punto(const std::string& path) { return *h_->driver().touch_point(path); }
    void Dito(InputEvent::Type t, Vec2 p, int dito) {
        h_->engine().input().push(InputEvent::pointer_event(t, p, dito));
    }
    Image* Immagine(const std::string& path) { return h_->find(path)->get<Image>(); }

    FakeVideoService video_;
    SeededRandomSource random_{49};
};

} // namespace nubio::testing
