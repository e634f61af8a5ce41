// The three passage quizzes drawn with the real fonts in the states a teacher or a child meets, at 1920 x
// 1080 and in small windows: no visible text runs out of its box. With NUBIO_SCREENSHOT_DIR set, each state
// is also written there as quiz_<scene>_<size>_<state>.png to be looked at.
#include "quiz_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace nubio::testing {
namespace {

struct Caso {
    Variante variante;
    Vec2 schermo;
};

class QuizSchermate : public QuizTest, public ::testing::WithParamInterface<Caso> {
  protected:
    void Controlla(const std::string& stato) {
        const Caso c = GetParam();
        ControllaSchermata(h(), "quiz_" + std::string(regole_quiz::Dati(c.variante).scena) + "_" +
                                    Misura(c.schermo) + "_" + stato);
    }
};

TEST_P(QuizSchermate, OgniStatoSenzaTestiFuoriMisura) {
    TabelleVere();
    Apri(GetParam().variante, true, GetParam().schermo);
    Controlla("elenco");
    ScegliClasse(1);
    ScegliVoce(2);
    Controlla("anteprima");
    h().tap("buttonUsaQuestoBrano");
    h().advance(1.2);
    Controlla("brano");
    h().tap("playButton");
    h().advance(0.2);
    Controlla("narrazione");
    AlleDomande();
    Controlla("domanda");
    h().tap("playDomanda");
    RispondiSbagliato();
    Controlla("domanda_sbagliata");
    Avanti();
    RispondiGiusto();
    Controlla("domanda_giusta");
    for (int i = 0; i < 3; ++i) {
        Avanti();
        RispondiGiusto();
    }
    Avanti();
    h().advance(0.2);
    Controlla("risultati");
}

INSTANTIATE_TEST_SUITE_P(
    Varianti, QuizSchermate,
    ::testing::Values(Caso{Variante::Cantastorie, {1920, 1080}}, Caso{Variante::Epica, {1920, 1080}},
                      Caso{Variante::Letteratura, {1920, 1080}}, Caso{Variante::Cantastorie, {1280, 720}},
                      Caso{Variante::Epica, {800, 600}}, Caso{Variante::Letteratura, {800, 600}}),
    [](const auto& info) {
        return std::string(regole_quiz::Dati(info.param.variante).scena) + Misura(info.param.schermo);
    });

} // namespace
} // namespace nubio::testing
