// The pixel-art screens drawn with the real renderer at 1920 x 1080 and in a 1280 x 720 window, in the states
// a teacher or child meets: the chooser from the menu and with another model chosen, the exercise as it
// opens, a half-painted grid, the verdict back on the chooser. No text runs out of its box and no picture
// the scenes name is missing. With NUBIO_SCREENSHOT_DIR set each state is written there as a PNG.
#include "pixel_art_fixture.h"

namespace nubio::testing {
namespace {

struct Finestra {
    const char* nome;
    Vec2 schermo;
};

class SchermatePixelArt : public PixelArtTest, public ::testing::WithParamInterface<Finestra> {
  protected:
    void Foto(const std::string& nome) {
        ControllaSchermata(h(), std::string(GetParam().nome) + "_pixelart_" + nome);
        EXPECT_EQ(ImmaginiMancanti(h().engine().scene_root()), std::vector<std::string>{}) << nome;
    }
};

TEST_P(SchermatePixelArt, Schermate) {
    Avvia("PixelArtParametri", GetParam().schermo, true);
    AspettaLetture();
    Foto("scelta");
    ASSERT_TRUE(h().driver().choose("Disegni", 8).ok());
    AspettaLetture();
    Foto("scelta_gatto");
    h().tap("iniziaButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArt"));
    AspettaLetture();
    Foto("esercizio");
    // The top half of the cat copied.
    pixel_art::Celle meta = Modello("8");
    for (size_t i = 128; i < meta.size(); ++i)
        meta[i] = pixel_art::Palette().front();
    Dipingi(meta);
    Foto("esercizio_meta");
    h().tap("fineButton");
    ASSERT_TRUE(h().wait_for_scene("PixelArtParametri"));
    AspettaLetture();
    h().advance(0.5);
    Foto("verdetto");
}

INSTANTIATE_TEST_SUITE_P(Finestre, SchermatePixelArt,
                         ::testing::Values(Finestra{"grande", {1920, 1080}},
                                           Finestra{"piccola", {1280, 720}}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace nubio::testing
