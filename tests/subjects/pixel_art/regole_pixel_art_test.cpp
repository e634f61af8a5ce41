// Pixel art's rules: the picture-to-grid mapping, colour equality with its tolerance, the verdict over whole
// grids, the model names that may be read, and the shipped models against the palette.
#include "engine/resources/resource_manager.h"
#include "subjects/pixel_art/regole_pixel_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

namespace nubio {
namespace {

using namespace pixel_art;

// A 16 x 16 picture whose every pixel says where it is: red = x, green = y from the top, blue = 7, alpha =
// 200.
RgbaImage Coordinate() {
    RgbaImage im = RgbaImage::filled(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = im.at(x, y);
            p[0] = static_cast<std::uint8_t>(x);
            p[1] = static_cast<std::uint8_t>(y);
            p[2] = 7;
            p[3] = 200;
        }
    return im;
}

TEST(RegolePixelArt, CellRowZeroIsThePicturesTopRowAndAllFourChannelsAreKept) {
    Result<Celle> celle = CelleDaImmagine(Coordinate());
    ASSERT_TRUE(celle) << celle.error();
    ASSERT_EQ(celle->size(), 256u);
    struct Caso {
        int r, c;
    };
    // The four corners and one inside: cell (r, c) is the pixel x = c, y = 15 - r from the bottom.
    for (const Caso k : {Caso{0, 0}, Caso{0, 15}, Caso{15, 0}, Caso{15, 15}, Caso{3, 9}}) {
        SCOPED_TRACE(testing::Message() << "cell " << k.r << "," << k.c);
        const Color got = (*celle)[static_cast<size_t>(k.r * 16 + k.c)];
        EXPECT_EQ(got, Color::rgb255(k.c, k.r, 7, 200));
    }
}

TEST(RegolePixelArt, OnlyASixteenBySixteenPictureGivesCells) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{15, 16}, {16, 17}, {32, 32}, {0, 0}}) {
        Result<Celle> celle = CelleDaImmagine(RgbaImage::filled(w, h, 0xffffffff));
        EXPECT_FALSE(celle) << w << " x " << h;
    }
}

TEST(RegolePixelArt, ColoursAreEqualOnlyWithinTheTolerance) {
    const float passo = 1.f / 255.f;
    struct Caso {
        Color a, b;
        bool uguali;
    };
    const Color base = Color::rgb255(121, 85, 72);
    const std::vector<Caso> casi = {
        {base, base, true},
        {base, Color::rgb255(121, 85, 72), true},
        {base, {base.r + passo, base.g, base.b, base.a}, false},
        {base, {base.r, base.g + passo, base.b, base.a}, false},
        {base, {base.r, base.g, base.b - passo, base.a}, false},
        {base, {base.r, base.g, base.b, base.a - passo}, false}, // alpha is compared like the rest
        {{0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {{1, 1, 1, 0}, {1, 1, 1, 1}, false},
        {{1, 1, 1, 0}, {0, 0, 0, 0}, false}, // a transparent pixel is matched only by its own four channels
        {base, {base.r + 0.000001f, base.g, base.b, base.a}, true},
    };
    for (size_t i = 0; i < casi.size(); ++i)
        EXPECT_EQ(ColoriUguali(casi[i].a, casi[i].b), casi[i].uguali) << "case " << i;
}

TEST(RegolePixelArt, TheVerdictNeedsAllCellsEqual) {
    const Celle bianche(256, Color{1, 1, 1, 1});
    Celle una = bianche;
    una[255] = Color::rgb255(0, 0, 0);
    Celle prima = bianche;
    prima[0] = Color::rgb255(255, 255, 254);
    EXPECT_TRUE(TutteUguali(bianche, bianche));
    EXPECT_FALSE(TutteUguali(bianche, una));
    EXPECT_FALSE(TutteUguali(prima, bianche));
    EXPECT_FALSE(TutteUguali({}, {})) << "an empty grid is no match";
    EXPECT_FALSE(TutteUguali(bianche, Celle(255, Color{1, 1, 1, 1})));
    EXPECT_EQ(Esito(true), "Esercizio svolto in modo corretto");
    EXPECT_EQ(Esito(false), "Esercizio svolto in modo errato");
}

TEST(RegolePixelArt, ModelNamesWithAPathAreRefused) {
    for (const char* ok : {"0", "9", "cuore"})
        EXPECT_TRUE(NomeValido(ok)) << ok;
    for (const char* no : {"", "../0", "..", "a/b", "a\\b", "/etc/passwd", "0..1"})
        EXPECT_FALSE(NomeValido(no)) << no;
    EXPECT_EQ(PercorsoModello("3"), "PixelArt/3.png");
}

TEST(RegolePixelArt, ReadingAModelFromAFolder) {
    const std::filesystem::path radice =
        std::filesystem::temp_directory_path() / ("pixel_art_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(radice / "video" / "PixelArt");
    ASSERT_EQ(save_png(radice / "video" / "PixelArt" / "a.png", Coordinate()), "");
    ASSERT_EQ(save_png(radice / "video" / "PixelArt" / "grande.png", RgbaImage::filled(17, 16, 0xff0000ff)),
              "");
    std::ofstream(radice / "video" / "PixelArt" / "rotto.png") << "not a picture";
    std::ofstream(radice / "segreto.png") << "outside";
    ResourceManager risorse(radice);
    Result<Celle> a = LeggiModello(risorse, "a");
    ASSERT_TRUE(a) << a.error();
    EXPECT_EQ((*a)[16 * 2 + 5], Color::rgb255(5, 2, 7, 200));
    for (const char* no : {"assente", "grande", "rotto", "../../segreto", "../../video/PixelArt/a"}) {
        Result<Celle> r = LeggiModello(risorse, no);
        EXPECT_FALSE(r) << no;
        EXPECT_FALSE(r.error().empty());
    }
    std::filesystem::remove_all(radice);
}

// The shipped models: ten of 16 x 16 pixels, every pixel a palette colour (so each cell can be matched by
// painting), and each model using more than one colour.
TEST(RegolePixelArt, TheShippedModelsUseOnlyThePalette) {
    ResourceManager risorse(NUBIO_ASSETS_ROOT);
    const std::vector<Color>& palette = Palette();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("model " + std::to_string(i));
        Result<Celle> celle = LeggiModello(risorse, std::to_string(i));
        ASSERT_TRUE(celle) << celle.error();
        std::set<size_t> usati;
        for (const Color& c : *celle) {
            auto it = std::find_if(palette.begin(), palette.end(),
                                   [&](const Color& p) { return ColoriUguali(p, c); });
            ASSERT_NE(it, palette.end()) << c.to_hex();
            usati.insert(static_cast<size_t>(it - palette.begin()));
        }
        EXPECT_GE(usati.size(), 2u);
    }
    for (const Color& p : palette)
        EXPECT_FALSE(ColoriUguali(p, GrigioModello())) << "the model grey is no palette colour";
}

} // namespace
} // namespace nubio
