// Lines and colours drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states a
// teacher or child meets: the screen from the menu with its category list open, a category waiting for a
// pick, the hint's labels, a pick in its square with the bar shrunk, the colour pair, and the results on
// return. No text runs out of its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR
// set each state is written there as a PNG to be looked at.
#include "esprimersi_fixture.h"

#include "shell/widgets/ui.h"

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

class SchermateEsprimersi : public EsprimersiTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateEsprimersi, Schermate) {
    Avvia("EsprimersiEComunicareParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("EsprimersiEComunicareParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    ui::ScegliIndice(h().find("dropDownClasse"), 1);
    h().tap("dropDownCategoria");
    h().advance(0.2);
    Foto("EsprimersiEComunicareParametri_categorie");

    Avvia("EsprimersiEComunicare", Chiavi("1", "2", "0", "0"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaCategoria());
    h().advance(0.8);
    Foto("EsprimersiEComunicare_categoria");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto("EsprimersiEComunicare_suggerimento");
    Scegli(true);
    h().advance(1.0);
    Foto("EsprimersiEComunicare_scelta");
    ASSERT_TRUE(AspettaCategoria());
    h().advance(0.5);
    Scegli(true);
    ASSERT_TRUE(AspettaCategoria());
    h().advance(0.5);
    Foto("EsprimersiEComunicare_terza");

    Avvia("EsprimersiEComunicare", Chiavi("0", "1", "1", "5"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaCategoria());
    h().advance(0.8);
    Foto("EsprimersiEComunicare_colori");
    Scegli(false);
    h().advance(0.9);
    Foto("EsprimersiEComunicare_errata");

    GestoreEsprimersiEComunicareParametri::risultati =
        "Esercizi corretti: 1/2\nOnset medio: 1840ms\nTempo di reazione medio: 12120ms";
    Avvia("EsprimersiEComunicareParametri", Chiavi("1", "2", "1", "5"), GetParam().schermo, true);
    h().advance(0.6);
    Foto("EsprimersiEComunicareParametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateEsprimersi,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
