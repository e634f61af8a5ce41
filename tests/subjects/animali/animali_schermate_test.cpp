// The animal classification drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window: the
// screen from the menu, an animal at rest between the boxes, the hint's cloud, the return with "Risultati".
// No text runs out of its box and no picture the scene names is missing. With NUBIO_SCREENSHOT_DIR set each
// state is written there as a PNG to be looked at.
#include "animali_fixture.h"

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

class SchermateAnimali : public AnimaliTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) { ControllaSchermata(h(), std::string(GetParam().nome) + "_" + nome); }
};

TEST_P(SchermateAnimali, Schermate) {
    Avvia("ClassificaGliAnimaliParametri", {}, GetParam().schermo, true);
    h().advance(0.2);
    Foto("ClassificaGliAnimaliParametri_menu");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});

    Avvia("ClassificaGliAnimali", Chiavi("1", "3", "2"), GetParam().schermo, true);
    ASSERT_TRUE(AspettaAnimale());
    h().advance(0.5);
    Foto("ClassificaGliAnimali_animale");
    EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{});
    h().tap("Suggerimento");
    h().advance(0.5);
    Foto("ClassificaGliAnimali_suggerimento");

    GestoreClassificaGliAnimaliParametri::risultati = "Esercizi corretti: 2/3";
    Avvia("ClassificaGliAnimaliParametri", Chiavi("1", "3", "2"), GetParam().schermo, true);
    h().advance(0.6);
    Foto("ClassificaGliAnimaliParametri_risultati");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermateAnimali,
                         ::testing::Values(Finestra{"1920", {1920, 1080}}, Finestra{"1280", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
