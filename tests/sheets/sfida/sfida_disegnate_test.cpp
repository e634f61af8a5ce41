// The challenge's menu and set-up drawn with the real fonts in the states a teacher meets, at 1920 x 1080
// and in a small window, on the shipped question files: no visible text runs out of its box and every
// picture is a real file. With NUBIO_SCREENSHOT_DIR set, each state is also written there as
// sfida_<size>_<state>.png.
#include "sfida/sfida_fixture.h"

namespace nubio::testing {
namespace {

class SfidaDisegnata : public SfidaTest, public ::testing::WithParamInterface<Vec2> {
  protected:
    void SetUp() override {
        SfidaTest::SetUp();
        // A class of 30: two teams of 15 with the names a primary class has.
        struct Nome {
            const char* nome;
            int sesso;
        };
        const Nome nomi[] = {
            {"Alessandro", 1}, {"Beatrice", 2}, {"Chiara", 2},   {"Davide", 1},    {"Emma", 2},
            {"Francesco", 1},  {"Giorgia", 2},  {"Leonardo", 1}, {"Martina", 2},   {"Nicolò", 1},
            {"Riccardo", 1},   {"Sofia", 2},    {"Tommaso", 1},  {"Vittoria", 2},  {"Gabriele", 1},
            {"Aurora", 2},     {"Lorenzo", 1},  {"Ginevra", 2},  {"Mattia", 1},    {"Alice", 2},
            {"Edoardo", 1},    {"Greta", 2},    {"Pietro", 1},   {"Camilla", 2},   {"Filippo", 1},
            {"Noemi", 2},      {"Samuele", 1},  {"Rebecca", 2},  {"Christian", 0}, {"Anna", 2}};
        const char* cognomi[] = {"Esposito", "Ferrari", "Romano", "Colombo",  "Ricci",
                                 "Marino",   "Greco",   "Bruno",  "Gallo",    "Conti",
                                 "De Luca",  "Mancini", "Costa",  "Giordano", "Rizzo"};
        StatoApp::listaStudentiSquadraRossa.clear();
        StatoApp::listaStudentiSquadraAzzurra.clear();
        for (int i = 0; i < 30; ++i) {
            const std::string nascita =
                (i % 7 == 6) ? "" : std::to_string(10 + i % 18) + "/0" + std::to_string(1 + i % 9) + "/2017";
            (i % 2 == 0 ? StatoApp::listaStudentiSquadraRossa : StatoApp::listaStudentiSquadraAzzurra)
                .push_back(UnoStudente(std::to_string(100 + i), nomi[i].nome, cognomi[(i * 7) % 15],
                                       nomi[i].sesso, nascita));
        }
        GestoreDisciplineScolasticheSfida::puntirosso = 2;
        GestoreDisciplineScolasticheSfida::puntiazzurro = 1;
    }
    void Controlla(const std::string& stato) {
        ControllaSchermata(h(), "sfida_" + Misura(GetParam()) + "_" + stato);
        EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{}) << stato;
    }
};

TEST_P(SfidaDisegnata, IlMenuConIFileEIDuePopup) {
    Avvia("DisciplineScolasticheSfida", GetParam(), true, true);
    h().frames(2);
    h().tap("pannelloBottoni/Geografia");
    h().advance(0.5);
    ASSERT_GT(Menu()->NumeroFile(), 0);
    Controlla("menu");
    h().tap("mostraRiepilogoSquadre");
    h().advance(0.5);
    Controlla("squadre");
    h().tap("chiudiRiepilogoSquadre");
    h().advance(0.5);
    h().tap("indietroButton");
    h().advance(0.5);
    Controlla("annulla");
}

TEST_P(SfidaDisegnata, LaPreparazioneConLeCarteEIlPopupDegliAiuti) {
    // The menu's file choice, then the set-up on the shipped file.
    Avvia("DisciplineScolasticheSfida", GetParam(), true, true);
    h().frames(2);
    h().tap("pannelloBottoni/Geografia");
    h().advance(0.5);
    h().tap("contenitoreBottoni/Sfida 1");
    ASSERT_TRUE(h().wait_for_scene("SchedeDidatticheSfida"));
    h().frames(2);
    EXPECT_EQ(GestoreSchedeDidatticheSfida::domandeRossa.size(), 15u);
    Controlla("impostazione");
    h().tap("infoAiutiButton");
    h().advance(0.5);
    Controlla("informazioni");
}

INSTANTIATE_TEST_SUITE_P(Misure, SfidaDisegnata, ::testing::Values(Vec2{1920, 1080}, Vec2{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

} // namespace
} // namespace nubio::testing
