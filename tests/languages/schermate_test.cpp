// The picture-word games drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states
// a teacher or child meets: the screen from the menu, the category popup, the results on return; the targets
// rising, the trial open with its hint, after the hint, a wrong answer with its marker. No text runs out of
// its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each state is written
// there as a PNG to be looked at.
#include "lingue_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

struct Lingua {
    const char* schermo;
    const char* gioco;
    std::vector<ChiaveParametro> chiavi;
};

class SchermateLingue : public LingueTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateLingue, Schermate) {
    const std::vector<Lingua> lingue{
        {"Reading-speakingParametri", "Reading-speaking", Inglese("1", "3", "1", "6", "1", "Cibo")},
        {"Lecture-parlerParametri", "Lecture-parler", Cinque("1", "2", "1", "2", "Numeri")},
        {"Lectura-hablarParametri", "Lectura-hablar", Cinque("1", "2", "3", "0", "Animali")},
    };
    for (const Lingua& l : lingue) {
        SCOPED_TRACE(l.schermo);
        Avvia(l.schermo, {}, GetParam().schermo, true);
        Foto(std::string(l.schermo) + "_menu");
        EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
        h().tap("Impostazioni/0");
        h().advance(0.6);
        Foto(std::string(l.schermo) + "_categorie");

        Avvia(l.gioco, l.chiavi, GetParam().schermo, true);
        h().advance(1.5);
        Foto(std::string(l.gioco) + "_salita");
        ASSERT_TRUE(AspettaProva());
        h().advance(0.6);
        Foto(std::string(l.gioco) + "_prova");
        EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
        h().tap("Suggerimento");
        h().advance(0.6);
        Foto(std::string(l.gioco) + "_suggerimento");
        TappaBersaglio(Sbagliato());
        h().advance(1.0);
        Foto(std::string(l.gioco) + "_errore");

        GestoreReadingSpeakingParametri::risultati = "Esercizi corretti: 2/3\nTempo di reazione medio: 1840ms";
        GestoreLectureParlerParametri::risultati = GestoreReadingSpeakingParametri::risultati;
        GestoreLecturaHablarParametri::risultati = GestoreReadingSpeakingParametri::risultati;
        Avvia(l.schermo, l.chiavi, GetParam().schermo, true);
        h().advance(0.6);
        Foto(std::string(l.schermo) + "_risultati");
    }
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateLingue,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
