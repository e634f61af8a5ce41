// Balloons drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets:
// the model inflating, the trial open with the arrow over the pump, a balloon flying from the pump, the
// hint used, the summary on the counting screen. Every picture the scene names exists, so nothing is drawn
// as a placeholder. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "counting/balloons/balloons_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class BalloonsSchermate : public BalloonsTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(BalloonsSchermate, Stati) {
    const std::string f = GetParam().nome;
    Avvia(Consegna("2|6", "8|14", "1", "1"), GetParam().schermo, true);
    GestoreBalloons* g = Gioco();
    ASSERT_TRUE(h().wait_for([&] { return Mostrati(g->palloncini) >= 3; }, "the model inflating"));
    Foto(f + "_modello");
    ASSERT_TRUE(AspettaProva());
    h().advance(0.3);
    Foto(f + "_prova");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
    Pompa();
    h().advance(0.25);
    Foto(f + "_pompa");
    h().advance(0.2);
    Foto(f + "_volo");
    ASSERT_TRUE(AspettaAtterraggio());
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto(f + "_suggerimento");
    while (g->Conteggio() < g->numeroRandom)
        Gonfia();
    Conferma();
    h().advance(0.2);
    Foto(f + "_esito");
    EXPECT_FALSE(AspettaRisultati().empty());
    Foto(f + "_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, BalloonsSchermate,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"800", {800, 600}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
