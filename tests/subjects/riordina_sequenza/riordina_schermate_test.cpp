// "Riordina la sequenza" drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window: the panel
// with ten rows of fractions, the train mid-sequence, the exit revealed, the results. No text runs out of its
// box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each state is written there as
// a PNG.
#include "riordina_fixture.h"

#include <ostream>

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

void PrintTo(const Finestra& f, std::ostream* os) {
    *os << f.nome;
}

class SchermateRiordina : public RiordinaTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateRiordina, Schermate) {
    Avvia(GetParam().schermo, true);
    ui::ScegliIndice(h().find("dropDownClasse"), 1);
    h().type("valoreNumeroDiEsercizi", "10");
    h().type("valoreNumeroDiItem", "10");
    h().advance(0.2);
    ASSERT_EQ(RigheMostrate(), 10);
    Foto("RiordinaLaSequenza_pannello");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});

    ui::ScegliIndice(h().find("dropDownSuggerimento"), 1);
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    h().advance(0.5);
    Foto("RiordinaLaSequenza_tastiera");
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h().wait_for([this] { return !h().engine().events().input_blocked(); }, "input back"));
        h().tap(Giusto());
    }
    h().advance(1.0);
    Foto("RiordinaLaSequenza_treno");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});

    // The adult's swipe reveals the exit over the dimmed game.
    Swipe();
    h().advance(0.6);
    Foto("RiordinaLaSequenza_uscita");
    h().tap("GestoreRiordinaLaSequenza");
    h().advance(0.3);
    ASSERT_TRUE(h().visible("scenaParametri"));

    // A short run to its results.
    h().type("valoreNumeroDiEsercizi", "1");
    h().type("valoreNumeroDiItem", "3");
    h().tap("iniziaButton");
    ASSERT_TRUE(AspettaSequenza());
    TuttoGiusto();
    ASSERT_TRUE(h().wait_for([this] { return h().visible("PopUp"); }, "the results"));
    h().advance(0.5);
    Foto("RiordinaLaSequenza_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateRiordina,
                         ::testing::Values(Finestra{"1920x1080", {1920, 1080}},
                                           Finestra{"1280x720", {1280, 720}}));

} // namespace
} // namespace nubio::testing
