// The shop grid drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states a
// teacher or child meets: the screen from the menu, the grid with its shops and billboard, the open grid
// popup with a letter chosen, the hint used, the path half way and at green, the results on return. No text
// runs out of its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each state is
// written there as a PNG to be looked at.
#include "orientamento_fixture.h"

#include "subjects/orientamento/regole_orientamento.h"

#include <ostream>

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

// The window's name in the test's name (not its bytes, which change from build to build).
void PrintTo(const Finestra& f, std::ostream* os) {
    *os << f.nome;
}

class SchermateOrientamento : public OrientamentoTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateOrientamento, Schermate) {
    Avvia("OrientamentoParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("OrientamentoParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});

    Avvia("Orientamento", Chiavi("1", "3", "9|9"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaProva());
    h().advance(0.6);
    Foto("Orientamento_griglia");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().tap("locationButton");
    ASSERT_TRUE(AspettaPopup());
    h().advance(0.5);
    h().tap("popUpGriglia/Tasti/Lettere/B");
    Foto("Orientamento_popup");
    h().tap("popUpGriglia/Chiudi");
    ASSERT_TRUE(AspettaProva());
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto("Orientamento_suggerimento");
    Rispondi(Gioco()->CellaTarget());
    ASSERT_TRUE(AspettaProva());
    // A target far from the corner, so the path has steps to show half way.
    std::string t = Gioco()->CellaTarget();
    Rispondi(AltraCella());
    const auto p = orientamento::PosizioneCella(t).value();
    const std::size_t passi = orientamento::PassiPercorso(p[0], p[1]).size();
    h().advance(0.5 * static_cast<double>(passi / 2) + 0.1);
    Foto("Orientamento_percorso");
    h().advance(0.5 * static_cast<double>(passi - passi / 2) + 0.2);
    Foto("Orientamento_verde");

    GestoreOrientamentoParametri::risultati =
        "Esercizi corretti: 2/3\nOnset medio: 1840ms\nTempo di reazione medio: 4120ms";
    Avvia("OrientamentoParametri", Chiavi("1", "3", "3|7"), GetParam().schermo, true);
    h().advance(0.6);
    Foto("OrientamentoParametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateOrientamento,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
