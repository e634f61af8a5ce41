// The number balance drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states
// a teacher or child meets: the screen from the menu, a trial waiting, a symbol dragged, the beam tilted by
// the hint, a wrong answer with the right symbol pulsing, the results on return. No text runs out of its
// box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each state is written there.
#include "numeri_fixture.h"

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

class SchermateNumeri : public NumeriTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateNumeri, Schermate) {
    Avvia("NumeriParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("NumeriParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});

    Avvia("Numeri", Chiavi("1", "3", "0", "100"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaProva());
    ScriviNumeri("37", "52");
    h().advance(0.8);
    Foto("Numeri_prova");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().tap("Suggerimento");
    h().advance(1.6);
    Foto("Numeri_suggerimento");
    // A wrong answer: ">" into the cup; the "<" pulses.
    Rispondi(0);
    h().advance(0.9);
    Foto("Numeri_errato");

    GestoreNumeriParametri::risultati =
        "Esercizi corretti: 2/3\nOnset medio: 1840ms\nTempo di reazione medio: 4120ms";
    GestoreNumeriParametri::classeScelta = 1;
    Avvia("NumeriParametri", Chiavi("1", "3", "60", "100"), GetParam().schermo, true);
    h().advance(0.6);
    Foto("NumeriParametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateNumeri,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
