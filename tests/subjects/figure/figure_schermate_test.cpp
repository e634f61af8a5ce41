// The figures exercise drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states
// a teacher or child meets: the screen from the menu and its open figure popup, boards of the three levels,
// a strike under way, the green after a wrong kind, the hint's tints, the results on return. No text runs
// out of its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each state is
// written there.
#include "figure_fixture.h"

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

class SchermateFigure : public FigureTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateFigure, Schermate) {
    Avvia("RiconosciLeFigureParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("RiconosciLeFigureParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().app().choose("dropDownClasse", 2);
    h().tap("buttonFigure");
    h().advance(0.3);
    Foto("RiconosciLeFigureParametri_popup");

    Avvia("RiconosciLeFigure", Chiavi("1", "Cerchio", "0", "0", "2"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaTabellone());
    h().advance(0.6);
    Foto("RiconosciLeFigure_livello0");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    Colpisci(0, Con("cerchio")[0]);
    h().advance(0.15);
    Foto("RiconosciLeFigure_colpo");

    Avvia("RiconosciLeFigure", Chiavi("1", "Cubo, Cono, Piramide", "1", "1", "2"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaTabellone());
    h().advance(0.6);
    Foto("RiconosciLeFigure_livello1");
    Object* altro = Con("prisma").empty() ? Con("cilindro")[0] : Con("prisma")[0];
    Colpisci(0, altro);
    h().advance(1.2);
    Foto("RiconosciLeFigure_verde");

    Avvia("RiconosciLeFigure", Chiavi("1", "Cerchio, Cubo, Prisma", "2", "2", "2"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaTabellone());
    h().advance(0.6);
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto("RiconosciLeFigure_livello2_suggerimento");

    GestoreRiconosciLeFigureParametri::risultati = "Esercizi corretti: 1/2";
    Avvia("RiconosciLeFigureParametri", Chiavi("1", "Cono, Prisma", "1", "1", "2"), GetParam().schermo, true);
    h().advance(0.6);
    Foto("RiconosciLeFigureParametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateFigure,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
