// Cars drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets: the
// map of each level with the car at its first fork and the can at the route's end, the plan half entered, the
// route lit by the hint, the car turning and driving, a wrong entry, the retry popup. Every picture the scene
// names exists, so nothing is drawn as a placeholder. With NUBIO_SCREENSHOT_DIR set each state is written
// there as a PNG to be looked at.
#include "pianificazione/cars/cars_fixture.h"

namespace nubio::testing {
namespace {

class CarsSchermate : public CarsTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(CarsSchermate, Stati) {
    const std::string f = GetParam().nome;
    for (int livello : {0, 1, 2, 3}) {
        const std::string l = std::to_string(livello);
        Avvia(livello, 1, true, GetParam().schermo, true);
        GestoreCars* g = Gioco();
        ASSERT_TRUE(AspettaProva());
        h().advance(0.5);
        Foto(f + "_livello" + l);
        EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
        if (livello != 3)
            continue;
        Premi(TastoGiusto(0));
        Premi(TastoGiusto(1));
        h().advance(0.4);
        Foto(f + "_piano");
        h().tap("Suggerimento");
        h().advance(0.5);
        Foto(f + "_suggerimento");
        Premi(TastoGiusto(2));
        Premi(TastoGiusto(3));
        h().advance(0.35);
        Foto(f + "_curva");
        h().advance(1.4);
        Foto(f + "_viaggio");
        ASSERT_TRUE(h().wait_for([&] { return !g->detect; }, "the car reaches the can"));
    }
    // Level 0 again: a wrong entry, then the run's end with the back end down: the retry popup.
    Avvia(0, 1, false, GetParam().schermo, true);
    ASSERT_TRUE(AspettaProva());
    Premi(TastoSbagliato(0));
    h().advance(0.5);
    Foto(f + "_sbagliato");
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");
}

INSTANTIATE_TEST_SUITE_P(Finestre, CarsSchermate, Finestre(), NomeFinestra);

} // namespace
} // namespace nubio::testing
