// Ninja drawn with the real renderer at 1920 x 1080 and in a small window, in the states a child meets: the
// rocks coming into view, the ninja in the air during the demonstration, the trial with the ninja on the goal
// rock (at the shortest and the longest path), the hint used, a wrong rock sinking, the ninja home with its
// cheer, the retry popup. Every picture the scene names exists, so nothing is drawn as a placeholder. With
// NUBIO_SCREENSHOT_DIR set each state is written there as a PNG to be looked at.
#include "funzione_esecutiva/ninja/ninja_fixture.h"

namespace nubio::testing {
namespace {

class NinjaSchermate : public NinjaTest, public ::testing::WithParamInterface<Finestra> {};

TEST_P(NinjaSchermate, Stati) {
    const std::string f = GetParam().nome;
    // The longest path: the rocks appear, the ninja jumps, the hint leaves the path alone.
    Avvia({{"difficoltà", "3"}, {"prompt", "1"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "0"}},
          GetParam().schermo, true);
    ASSERT_NE(Gioco(), nullptr);
    h().advance(1.6);
    Foto(f + "_comparsa");
    EXPECT_EQ(ImmaginiMancanti(), std::vector<std::string>{});
    ASSERT_TRUE(h().wait_for([&] { return Figura()->attiva && Figura()->target == Tappa(2); }, "jump 3"));
    h().advance(0.15);
    Foto(f + "_salto");
    ASSERT_TRUE(AspettaProva());
    h().advance(0.6);
    Foto(f + "_prova6");
    h().tap("Suggerimento");
    h().advance(0.6);
    Foto(f + "_suggerimento");
    // A wrong rock: the ninja sinks with the rocks.
    TappaRoccia(Tappa(0));
    h().advance(1.2);
    Foto(f + "_sbagliato");
    ASSERT_TRUE(h().wait_for([&] { return h().visible("popUpRiprova"); }, "the retry popup"));
    h().advance(0.5);
    Foto(f + "_riprova");

    // The shortest path, retraced: the ninja cheers on the start rock.
    Avvia({{"difficoltà", "0"}, {"prompt", "0"}, {"quantità", "1"}, {"valueDropDownGiocoScelto", "0"}},
          GetParam().schermo, true);
    ASSERT_NE(Gioco(), nullptr);
    ASSERT_TRUE(AspettaProva());
    h().advance(0.3);
    Foto(f + "_prova2");
    TappaRoccia(Tappa(1));
    TappaRoccia(Tappa(0));
    ASSERT_TRUE(
        h().wait_for([&] { return Figura()->gestore->ninja->get<Sprite>()->sprite == Ninja::Percorso("w"); },
                     "the cheer"));
    h().advance(0.2);
    Foto(f + "_giusto");
}

INSTANTIATE_TEST_SUITE_P(Finestre, NinjaSchermate, Finestre(), NomeFinestra);

} // namespace
} // namespace nubio::testing
