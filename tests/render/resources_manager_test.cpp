/*
 * Checks how resource names used by screens become files under one assets root, and how pictures
 * are read, written, shared and scaled. The fixture builds a small assets tree with a forbidden
 * folder beside it, and its tests keep two kinds of failure apart: a name that is well formed but
 * absent is missing, while one that could lead outside is refused. Listing and bulk reading go by
 * the same limits but answer with an empty list. The later tests need no assets tree and cover the
 * root setting, PNG coding, versioned runtime pictures and downscaling.
 */
#include "engine/resources/resource_manager.h"
#include "engine/resources/rgba_image.h"
#include "engine/resources/rgba_scale.h"
#include "engine/resources/runtime_images.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <array>

#include <cstdlib>
#include <optional>

namespace nubio {
namespace {

namespace fs = std::filesystem;

// An assets folder laid out as the app ships it, plus a folder beside it that no resource may reach.
class ResourcesTest : public ::testing::Test {
  protected:
    // The tree holds names with spaces and an accent, sounds of two formats, and a text file among
    // the pictures that must not be taken for one. The outside files really exist, so a leak would
    // show up as a successful read.
    void SetUp() override {
        root = tmp.path() / "assets";
        outside = tmp.path() / "outside";
        tmp.write("outside/secret.png", "SECRET");
        tmp.write("outside/secret.txt", "SECRET");
        tmp.write("assets/images/Interfaccia/Button.png", "png");
        tmp.write("assets/images/Abilità strumentali/Autonomie/Riordina/Sfondo.png", "png");
        tmp.write("assets/images/Mano/uno.png", "png");
        tmp.write("assets/images/Mano/due.png", "png");
        tmp.write("assets/images/Mano/note.txt", "not a picture");
        tmp.write("assets/audio/Corretto.wav", "wav");
        tmp.write("assets/audio/Errato.ogg", "ogg");
        tmp.write("assets/audio/Sfide/Primaria/III/Arte/Quiz uno.wav", "wav");
        tmp.write("assets/video/Cards.mp4", "mp4");
        tmp.write("assets/tables/Frasi.txt", "a|b\n");
        tmp.write("assets/sfide/Primaria/III/Arte/Quiz uno.txt", "domanda\n");
        // The manager starts with a placeholder root, because the temporary folder's layout is not
        // ready until this point.
        manager.set_root(root);
    }

    test::TempDir tmp;
    fs::path root;
    fs::path outside;
    ResourceManager manager{"unused"};
};

TEST_F(ResourcesTest, MapsScreenPathsToFilesOfTheirFolder) {
    struct Case {
        ResourceKind kind;
        const char* resource;
        const char* file;
    };
    // The image and audio prefixes are turned into folder names, a sound under "Sfide" goes below
    // audio, a video name is taken from the video folder and a text path from the root. An
    // extension is added where the name has none: "Corretto" finds a .wav, "Errato" an .ogg, and
    // "uno.png" is not given a second one.
    const Case cases[] = {
        {ResourceKind::Image, "Immagini/Interfaccia/Button", "images/Interfaccia/Button.png"},
        {ResourceKind::Image, "Immagini/Abilità strumentali/Autonomie/Riordina/Sfondo",
         "images/Abilità strumentali/Autonomie/Riordina/Sfondo.png"},
        {ResourceKind::Image, "Immagini/Mano/uno.png", "images/Mano/uno.png"},
        {ResourceKind::Sound, "Audio/Corretto", "audio/Corretto.wav"},
        {ResourceKind::Sound, "Audio/Errato", "audio/Errato.ogg"},
        {ResourceKind::Sound, "Sfide/Primaria/III/Arte/Quiz uno",
         "audio/Sfide/Primaria/III/Arte/Quiz uno.wav"},
        {ResourceKind::Video, "Cards.mp4", "video/Cards.mp4"},
        {ResourceKind::Text, "tables/Frasi", "tables/Frasi.txt"},
        {ResourceKind::Text, "sfide/Primaria/III/Arte/Quiz uno", "sfide/Primaria/III/Arte/Quiz uno.txt"},
    };
    for (const Case& c : cases) {
        ResourceFile f = manager.resolve(c.kind, c.resource);
        ASSERT_TRUE(f.ok()) << c.resource << ": " << f.error;
        EXPECT_EQ(f.path, root / c.file) << c.resource;
    }
}

TEST_F(ResourcesTest, AbsentResourceIsMissingNotRefused) {
    // The missing flag is what sets an absent file apart from a refused path; both have ok()
    // false.
    for (auto [kind, name] :
         {std::pair{ResourceKind::Image, "Immagini/Interfaccia/Scheda1"},
          std::pair{ResourceKind::Sound, "Audio/Bottone"}, std::pair{ResourceKind::Video, "Numeri.mp4"}}) {
        ResourceFile f = manager.resolve(kind, name);
        EXPECT_FALSE(f.ok()) << name;
        EXPECT_TRUE(f.missing) << name;
    }
    // A folder with the name of a picture is not a picture.
    EXPECT_TRUE(manager.resolve(ResourceKind::Image, "Immagini/Mano").missing);
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheAssetsFolder) {
    // Paths are judged by their form, so "Immagini/Mano/.." is refused although it stays inside
    // the tree. The last entry gives its length because the view would otherwise end at the zero
    // byte and name the real picture "uno".
    const std::string_view refused[] = {
        "",
        "/etc/passwd",
        "Immagini/../../outside/secret",
        "..",
        "Immagini/Mano/..",
        "./Immagini/Mano/uno",
        "Immagini//Mano/uno",
        "Immagini\\..\\secret",
        std::string_view("Immagini/Mano/uno\0.png", 23),
    };
    for (std::string_view r : refused) {
        // check_path returns the reason for a refusal, and an empty string when it has no
        // objection.
        EXPECT_FALSE(ResourceManager::check_path(r).empty()) << r;
        ResourceFile f = manager.resolve(ResourceKind::Image, r);
        EXPECT_FALSE(f.ok()) << r;
        EXPECT_FALSE(f.missing) << r;
        EXPECT_FALSE(manager.read_text(r).ok()) << r;
    }
}

TEST_F(ResourcesTest, SymlinksThatLeadOutsideAreRefused) {
    // The names of these links look harmless, so a check of the text alone would pass them; the
    // refusal has to come from where the links lead.
    fs::create_symlink(outside / "secret.png", root / "images/leak.png");
    fs::create_directories(root / "images/Esterno");
    fs::create_directory_symlink(outside, root / "images/Fuori");
    fs::create_symlink(outside / "secret.txt", root / "tables/Segreto.txt");
    // This link points inside the root but at nothing. It counts as refused, not missing, since
    // there is no real target to check.
    fs::create_symlink(root / "nowhere.png", root / "images/dangling.png");

    for (const char* r : {"Immagini/leak", "Immagini/Fuori/secret", "Immagini/dangling"}) {
        ResourceFile f = manager.resolve(ResourceKind::Image, r);
        EXPECT_FALSE(f.ok()) << r;
        EXPECT_FALSE(f.missing) << r << " must be refused, not reported missing";
    }
    ResourceText t = manager.read_text("tables/Segreto");
    EXPECT_FALSE(t.ok());
    EXPECT_TRUE(t.text.empty());
    // Listing through a linked folder must not reveal even the names of files outside.
    EXPECT_TRUE(manager.list(ResourceKind::Image, "Immagini/Fuori").empty());
}

TEST_F(ResourcesTest, SymlinksInsideTheAssetsFolderAndASymlinkedRootWork) {
    // Links are not banned as such: one whose target stays under the root works like a plain file.
    fs::create_symlink(root / "images/Interfaccia/Button.png", root / "images/Alias.png");
    EXPECT_TRUE(manager.resolve(ResourceKind::Image, "Immagini/Alias").ok());

    // The root itself may be a link. A check that compared a file's real path with the unresolved
    // root would find each file outside and refuse it.
    fs::create_directory_symlink(root, tmp.path() / "assets-link");
    manager.set_root(tmp.path() / "assets-link");
    ResourceFile f = manager.resolve(ResourceKind::Sound, "Audio/Corretto");
    ASSERT_TRUE(f.ok()) << f.error;
    EXPECT_EQ(manager.read_text("tables/Frasi").text, "a|b\n");
}

TEST_F(ResourcesTest, ListsTheNamesOfAFolderOfOneKind) {
    // The order is by name, although "uno" was written first, and note.txt is left out because it
    // is no picture. The closing slash makes no difference.
    EXPECT_EQ(manager.list(ResourceKind::Image, "Immagini/Mano/"), (std::vector<std::string>{"due", "uno"}));
    EXPECT_EQ(manager.list(ResourceKind::Text, "sfide/Primaria/III/Arte"),
              (std::vector<std::string>{"Quiz uno"}));
    // Videos keep their extension in the list, which matches how they are named when resolved;
    // pictures and texts lose it.
    EXPECT_EQ(manager.list(ResourceKind::Video, ""), (std::vector<std::string>{"Cards.mp4"}));
    // A refused folder and an absent one look the same here: both give an empty list and no error.
    EXPECT_TRUE(manager.list(ResourceKind::Image, "Immagini/../outside").empty());
    EXPECT_TRUE(manager.list(ResourceKind::Image, "Immagini/Nessuna").empty());
}

TEST_F(ResourcesTest, ReadsEveryTextOfAFolderWithItsNameSortedByName) {
    // Windows line ends and the blank line at the end are there to show that the text is handed
    // over byte for byte.
    tmp.write("assets/sfide/Primaria/III/Arte/A colori.txt", "Colori\r\nIstruzioni\r\n\r\n");
    tmp.write("assets/sfide/Primaria/III/Arte/Zeta", "senza estensione");
    tmp.write("assets/sfide/Primaria/III/Arte/note.md", "not a text resource name resolves to");
    tmp.write("assets/sfide/Primaria/III/Arte/Sotto/altro.txt", "inside a subfolder");
    // One bad entry is skipped without spoiling the rest: this link leads outside, and the other
    // files of the folder are still read.
    fs::create_symlink(outside / "secret.txt", root / "sfide/Primaria/III/Arte/Fuori.txt");
    using V = std::vector<NamedText>;
    // A .txt file and one with no extension count as texts, each named without extension. The .md
    // file, the link and the file in the subfolder do not appear.
    const V attese = {{"A colori", "Colori\r\nIstruzioni\r\n\r\n"},
                      {"Quiz uno", "domanda\n"},
                      {"Zeta", "senza estensione"}};
    EXPECT_EQ(manager.read_texts("sfide/Primaria/III/Arte"), attese);
    EXPECT_EQ(manager.read_texts("sfide/Primaria/III/Arte/"), attese);
    EXPECT_TRUE(manager.read_texts("sfide/Primaria/III/Storia").empty());
    EXPECT_TRUE(manager.read_texts("sfide/../../outside").empty());
    EXPECT_TRUE(manager.read_texts("/etc").empty());
}

TEST(ResourceRoot, EnvironmentOverridesTheSourceTree) {
    const char* old = std::getenv("NUBIO_ASSETS_DIR");
    // The value is copied at once, since the pointer from getenv may no longer be valid after
    // setenv changes the variable.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("NUBIO_ASSETS_DIR", "/srv/nubio-assets", 1);
    EXPECT_EQ(ResourceManager::default_root(), fs::path("/srv/nubio-assets"));
    setenv("NUBIO_ASSETS_DIR", "", 1);
    EXPECT_EQ(ResourceManager::default_root(), fs::path(NUBIO_SOURCE_ASSETS_DIR));
    // Puts the variable back as it was, or removes it if it was not set, so later tests in this
    // process find the environment unchanged. The checks above are EXPECTs, which do not return
    // early, so this is reached even when they fail.
    if (saved)
        setenv("NUBIO_ASSETS_DIR", saved->c_str(), 1);
    else
        unsetenv("NUBIO_ASSETS_DIR");
}

TEST(PngFiles, RoundTripKeepsEveryPixelAndAlpha) {
    test::TempDir tmp;
    // The colour is written as RRGGBBAA: red 0x12, green 0x35, blue 0x5B and full alpha.
    RgbaImage img = RgbaImage::filled(3, 2, 0x12355BFF);
    img.at(1, 0)[0] = 0xFF, img.at(1, 0)[1] = 0x92, img.at(1, 0)[2] = 0x03, img.at(1, 0)[3] = 0x80;
    // This pixel becomes fully transparent but keeps its colour bytes. Coding that multiplied
    // colour by alpha would lose them, and the comparison of whole pixel buffers would fail.
    img.at(2, 1)[3] = 0;
    ASSERT_EQ(save_png(tmp.path() / "x.png", img), "");
    LoadedImage back = load_png(tmp.path() / "x.png");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.image.width, 3);
    EXPECT_EQ(back.image.height, 2);
    EXPECT_EQ(back.image.pixels, img.pixels);
}

TEST(PngFiles, AnRgbEncodingKeepsTheColoursAndDropsAlpha) {
    RgbaImage img = RgbaImage::filled(5, 3, 0x1D3557FF);
    // A nearly transparent pixel with a colour of its own shows that alpha is simply left out: the
    // colour must come back as given, not blended with a background.
    img.at(4, 2)[0] = 0xF3, img.at(4, 2)[1] = 0x8B, img.at(4, 2)[2] = 0x2C, img.at(4, 2)[3] = 0x10;
    const std::string png = encode_png_rgb(img);
    ASSERT_GT(png.size(), 8u);
    // Byte 25 follows from the PNG layout: 8 bytes of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width, 4 of height and 1 of bit depth come before it.
    EXPECT_EQ(static_cast<unsigned char>(png[25]), 2) << "colour type RGB, no alpha channel";
    LoadedImage back = decode_png(std::vector<std::uint8_t>(png.begin(), png.end()));
    ASSERT_TRUE(back.ok()) << back.error;
    ASSERT_EQ(back.image.width, 5);
    ASSERT_EQ(back.image.height, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(back.image.at(x, y)[k], img.at(x, y)[k]) << x << "," << y;
    // With no alpha stored, the decoder fills in full opacity, so the 0x10 given above is gone.
    EXPECT_EQ(back.image.at(4, 2)[3], 255);
    EXPECT_EQ(encode_png_rgb(RgbaImage{}), "");
}

TEST(PngFiles, BrokenOrAbsentFilesGiveErrors) {
    test::TempDir tmp;
    EXPECT_FALSE(load_png(tmp.path() / "absent.png").ok());
    // Begins like a PNG signature but breaks off from it after the first letters, so a test of the
    // opening bytes alone is not enough.
    EXPECT_FALSE(load_png(tmp.write("fake.png", "\x89PNG but not really")).ok());
    EXPECT_FALSE(decode_png({}).ok());
    // Here the signature is whole and a first chunk of 13 bytes is announced, but the data ends
    // there. The decoder must notice the end instead of reading past it.
    std::vector<std::uint8_t> truncated = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    EXPECT_FALSE(decode_png(truncated).ok());
    // An image without pixels is an error when saving, not an empty file.
    EXPECT_NE(save_png(tmp.path() / "empty.png", RgbaImage{}), "");
}

TEST(RuntimePictures, EveryPutRaisesTheVersionAndRemoveForgets) {
    RuntimeImages images;
    EXPECT_TRUE(RuntimeImages::is_runtime_name("runtime:video/1"));
    // The prefix must stand at the very start; finding it further on in an ordinary resource path
    // does not count.
    EXPECT_FALSE(RuntimeImages::is_runtime_name("Immagini/runtime:x"));
    images.put("runtime:a", RgbaImage::filled(2, 2, 0xFFFFFFFF));
    auto first = images.get("runtime:a");
    // Putting a picture under a used name swaps in a new image and does not write into the old
    // one, so someone drawing the 2x2 picture is not disturbed by the 4x4 one.
    images.put("runtime:a", RgbaImage::filled(4, 4, 0x000000FF));
    auto second = images.get("runtime:a");
    ASSERT_TRUE(first && second);
    EXPECT_GT(second->version, first->version);
    EXPECT_EQ(first->image->width, 2) << "a reader keeps the picture it got";
    EXPECT_EQ(second->image->width, 4);
    images.remove("runtime:a");
    EXPECT_FALSE(images.get("runtime:a"));
}

// Pictures made smaller for drawing: each new pixel averages what it covers, weighted by alpha.
TEST(ScaleDown, AveragesCoveredPixelsAndKeepsEdgesClean) {
    // One-pixel black and white stripes: a sampling scaler gives black or white, an averaging one grey.
    RgbaImage stripes = RgbaImage::filled(8, 2, 0x000000FF);
    // Whitens columns 0, 2, 4 and 6. Three bytes are filled at each pixel, so the alpha of 255
    // stays.
    for (int x = 0; x < 8; x += 2)
        for (int y = 0; y < 2; ++y)
            std::fill_n(stripes.at(x, y), 3, 255);
    // Each new pixel covers 4x2 old ones, four white and four black: 4 * 255 / 8 = 127.5, hence
    // 128 give or take 1.
    RgbaImage grey = scale_down_rgba(stripes, 2, 1);
    ASSERT_EQ(grey.width, 2);
    ASSERT_EQ(grey.height, 1);
    for (int x = 0; x < 2; ++x) {
        EXPECT_NEAR(grey.at(x, 0)[0], 128, 1);
        EXPECT_EQ(grey.at(x, 0)[3], 255);
    }
    // Red beside transparent black: the edge pixel is half as opaque but fully red, not darkened.
    RgbaImage edge = RgbaImage::filled(4, 1, 0x00000000);
    // Pixels 0 to 2 become opaque red and pixel 3 stays transparent black, so the second half of
    // the row mixes the two.
    std::copy_n(std::array<std::uint8_t, 4>{255, 0, 0, 255}.data(), 4, edge.at(0, 0));
    std::copy_n(std::array<std::uint8_t, 4>{255, 0, 0, 255}.data(), 4, edge.at(1, 0));
    std::copy_n(std::array<std::uint8_t, 4>{255, 0, 0, 255}.data(), 4, edge.at(2, 0));
    // The second new pixel covers one red and one clear pixel. Its alpha is 255 / 2 = 127.5, and
    // its red is 255 * 255 / 255 = 255 because the clear pixel has no weight. A plain average
    // would give a dark 127.
    RgbaImage half = scale_down_rgba(edge, 2, 1);
    EXPECT_EQ(half.at(0, 0)[3], 255);
    EXPECT_EQ(half.at(1, 0)[0], 255) << "colour comes from the opaque part only";
    EXPECT_NEAR(half.at(1, 0)[3], 128, 1);
    // A size that does not divide the source: every share counts once (3 -> 2 keeps the total).
    RgbaImage ramp = RgbaImage::filled(3, 1, 0x000000FF);
    ramp.at(0, 0)[0] = 0, ramp.at(1, 0)[0] = 90, ramp.at(2, 0)[0] = 180;
    // Each new pixel covers 1.5 old ones, so the middle one is split in half. The total stays the
    // same: 1.5 * 30 + 1.5 * 150 = 270 = 0 + 90 + 180.
    RgbaImage two = scale_down_rgba(ramp, 2, 1);
    EXPECT_NEAR(two.at(0, 0)[0], 30, 1) << "1 of pixel 0 and half of pixel 1: (0 + 45) / 1.5";
    EXPECT_NEAR(two.at(1, 0)[0], 150, 1) << "(45 + 180) / 1.5";

    // The source is 8 wide, so 9 would enlarge it. Sizes the scaler cannot serve, zero and an
    // empty source among them, give an empty image that callers have to check for.
    EXPECT_TRUE(scale_down_rgba(stripes, 9, 1).empty()) << "never grows";
    EXPECT_TRUE(scale_down_rgba(stripes, 0, 1).empty());
    EXPECT_TRUE(scale_down_rgba(RgbaImage{}, 1, 1).empty());
    EXPECT_EQ(scale_down_rgba(stripes, 8, 2).pixels, stripes.pixels) << "the same size is a copy";
}

} // namespace
} // namespace nubio
