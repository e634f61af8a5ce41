// Token drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets: the
// model filling, the shutter open over the buttons, a token inserted, the hint used, the outcome, the
// summary on the counting screen. Every picture the scene names exists, so nothing is drawn as a
// placeholder. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "counting/token/token_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class TokenSchermate : public TokenTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(TokenSchermate, Stati) {
    const std::string f = GetParam().nome;
    Avvia(Consegna("3|8", "10|17", "1", "1"), GetParam().schermo, true);
    GestoreToken* g = Gioco();
    ASSERT_TRUE(h().wait_for([&] { return Mostrate(g->grigliaDx).size() >= 6; }, "the model filling"));
    Foto(f + "_modello");
    ASSERT_TRUE(h().wait_for([&] { return g->PulsantiAttivi(); }, "the shutter opening"));
    h().advance(0.3);
    Foto(f + "_sportello");
    ASSERT_TRUE(AspettaProva());
    Foto(f + "_prova");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
    Inserisci();
    Foto(f + "_inserito");
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto(f + "_suggerimento");
    while (g->pedineAttive < g->numeroRandom)
        Inserisci();
    Conferma();
    h().advance(0.4);
    Foto(f + "_esito");
    EXPECT_FALSE(AspettaRisultati().empty());
    Foto(f + "_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, TokenSchermate,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"800", {800, 600}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
