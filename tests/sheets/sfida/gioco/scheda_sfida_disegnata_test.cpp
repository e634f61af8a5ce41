// The challenge game drawn with the real fonts on a shipped question file, in the states the teams and the
// teacher meet, at 1920 x 1080 and in a small window: no visible text runs out of its box and every picture
// is a real file. With NUBIO_SCREENSHOT_DIR set, each state is also written there as
// sfida_<size>_<state>.png.
#include "gioco_fixture.h"

#include <fstream>
#include <sstream>

namespace nubio::testing {
namespace {

class SfidaDisegnata : public SfidaGiocoTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    void SetUp() override {
        SfidaGiocoTest::SetUp();
        std::ifstream f(std::string(NUBIO_ASSETS_ROOT) + "/sfide/Primaria/III/Arte/Sfida 1.txt",
                        std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        const file_sfida::FileSfida file = file_sfida::Leggi("Sfida 1", s.str());
        ASSERT_GE(file.domande.size(), 10u);
        GestoreDisciplineScolasticheSfida::csvSelezionato = RisorsaTesto{"Sfida 1", s.str()};
        GestoreSchedeDidatticheSfida::istruzioni = file_sfida::Righe(s.str())[1];
        auto& rossa = GestoreSchedeDidatticheSfida::domandeRossa;
        auto& azzurra = GestoreSchedeDidatticheSfida::domandeAzzurra;
        rossa.clear();
        azzurra.clear();
        // Five questions each, drawn differently for the two teams as the set-up does.
        for (std::size_t i = 0; i < 5; ++i) {
            rossa.push_back(file_sfida::Riga(file.domande[i]));
            azzurra.push_back(file_sfida::Riga(file.domande[file.domande.size() - 1 - 2 * i]));
        }
    }
    void Controlla(const std::string& stato, bool immagini = true) {
        ControllaSchermata(h(), "sfida_" + Misura(GetParam()) + "_" + stato);
        // The intro's video picture is made at run time.
        if (immagini)
            EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{}) << stato;
    }
};

TEST_P(SfidaDisegnata, IntroPartitaAiutoFinitoVittoriaERiepilogo) {
    GestoreSchedeDidatticheSfida::aiuti = 2;
    const std::string suono = "Sfide/Primaria/III/Arte/Sfida 1";
    Apri(GetParam(), true);
    h().app().audio().set_clip_length(suono, 4);
    h().app().audio().set_clip_level(suono, 0.1f);
    ASSERT_TRUE(
        h().wait_for([this] { return Gioco()->audioSource->is_playing(); }, "the spoken instructions"));
    h().advance(1);
    Controlla("intro", false);
    ASSERT_TRUE(h().wait_for([this] { return Gioco()->InGioco(); }, "the end of the intro"));
    h().advance(1);
    Controlla("inizio");

    // Red answers two and is on its third question; blue answered one and waits on its interlude.
    Rispondi(true, true);
    Rispondi(true, false);
    h().tap(Opzione(false, Scelta(GestoreSchedeDidatticheSfida::domandeAzzurra[0], true)));
    h().advance(1);
    Controlla("gioco");

    h().tap("SuggerimentoRossi");
    h().advance(1);
    Controlla("aiuto");

    Rispondi(true, true);
    Rispondi(true, true);
    Rispondi(true, true);
    h().advance(1);
    ASSERT_TRUE(h().visible("ScenaRossiFinito"));
    Controlla("finito");

    h().tap("ScenaQuesitiAzzurro/Intermezzo/ProssimaButton");
    h().frames(1);
    for (bool giusta : {true, false, false, true})
        Rispondi(false, giusta);
    ASSERT_TRUE(Gioco()->VittoriaMostrata());
    h().advance(1);
    Controlla("vittoria");

    h().tap("riepilogo");
    h().frames(1);
    h().tap("ScenaQuesitiRosso/Pagina/BarraRiepilogo/ButtonAvanti");
    h().advance(1);
    Controlla("riepilogo");
}

TEST_P(SfidaDisegnata, PareggioEVittoriaAzzurra) {
    for (int caso = 0; caso < 2; ++caso) {
        ApriEGioca(GetParam(), true);
        for (int i = 0; i < 5; ++i)
            Rispondi(true, i != 0);
        for (int i = 0; i < 5; ++i)
            Rispondi(false, caso == 1 || i != 4);
        ASSERT_TRUE(Gioco()->VittoriaMostrata());
        h().advance(1);
        Controlla(caso == 0 ? "pareggio" : "vittoria_azzurra");
    }
}

INSTANTIATE_TEST_SUITE_P(Misure, SfidaDisegnata, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace nubio::testing
