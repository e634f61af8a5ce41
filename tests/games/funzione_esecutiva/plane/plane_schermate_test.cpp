// Plane drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets: the
// plane passing with its banner, the houses with the balloon at the smallest and the largest level, the hint
// used, a house tapped, the retry popup. Every picture the scene names exists, so nothing is drawn as a
// placeholder. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "funzione_esecutiva/plane/plane_fixture.h"

namespace nubio::testing {
namespace {

class PlaneSchermate : public PlaneTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(PlaneSchermate, Stati) {
    const std::string f = GetParam().nome;
    for (int livello : {0, 3}) {
        const std::string l = std::to_string(livello);
        Avvia({{"difficoltà", l}, {"prompt", "1"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "1"}},
              GetParam().schermo, true);
        GestorePlane* g = Gioco();
        if (livello == 0) {
            h().advance(3.1);
            Foto(f + "_volo");
            EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
        }
        ASSERT_TRUE(AspettaProva());
        h().advance(0.6);
        Foto(f + "_case" + l);
        h().tap("Suggerimento");
        h().advance(0.8);
        Foto(f + "_suggerimento" + l);
        TappaCasa(g->numeroScelto);
        h().advance(0.4);
        Foto(f + "_tocco" + l);
    }
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");
}

INSTANTIATE_TEST_SUITE_P(Finestre, PlaneSchermate, Finestre(), NomeFinestra);

} // namespace
} // namespace nubio::testing
