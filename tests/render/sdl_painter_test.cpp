/*
 * Draws small lists of commands with a headless SdlBackend and checks the pixels that come back.
 * The fixture writes tiny pictures to a temporary folder, opens the backend on them, and offers
 * helpers that build a list, render it and read colours or the extent of the ink. Some tests
 * compare pixels with colours worked out by hand. Others render the same list along two routes,
 * such as a used backend and a fresh one, and demand equal bytes, so that work the painter saves
 * or reuses cannot alter the frame. Runtime pictures go through a store shared by the whole
 * process, so tests that use it remove their entries.
 */
#include "engine/render/sdl/sdl_backend.h"
#include "engine/resources/runtime_images.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>

namespace nubio {
namespace {

// Channels are int so that differences in near() can go below zero instead of wrapping as bytes
// would. The default comparison is exact; use near() where blending, scaling or rounding may shift
// a channel.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Lets a failed check print the colour's channels instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The tolerance applies to each channel by itself, not to their sum, and the limit itself still
// counts as near.
bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Several checks write this colour out as {240, 240, 240}, so changing it here means changing them
// too.
const Color kBackground = Color::rgb255(240, 240, 240);
const Color kOrange = Color::rgb255(255, 146, 3);
const Color kBlue = Color::rgb255(18, 53, 91);

// A headless backend on a small off-screen frame, with an assets folder holding a few tiny pictures.
class PainterTest : public ::testing::Test {
  protected:
    // The root must point at the temporary folder before the backend looks pictures up. A fatal
    // failure in here makes GoogleTest skip the test body, so tests may use the backend without
    // checking it. Files map to sprite names as images/Meta.png to Immagini/Meta, and tests may
    // add pictures of their own before first drawing them.
    void SetUp() override {
        resources.set_root(tmp.path());
        write_png("images/Bianco.png", RgbaImage::filled(8, 8, 0xFFFFFFFF));
        // Left half red, right half blue: shows which way a picture faces.
        RgbaImage halves = RgbaImage::filled(8, 4, 0xFF0000FF);
        // The fill is opaque red in RGBA order. Clearing red and raising blue for columns 4 to 7
        // turns them blue, and alpha stays 255.
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x)
                halves.at(x, y)[0] = 0, halves.at(x, y)[2] = 255;
        write_png("images/Meta.png", halves);
        // A 9 x 9 frame: green 3 x 3 corners, black edges, white centre.
        RgbaImage frame = RgbaImage::filled(9, 9, 0x000000FF);
        // Three bytes, not four: red, green and blue become 255 and the alpha byte is left as it
        // was.
        for (int y = 3; y < 6; ++y)
            for (int x = 3; x < 6; ++x)
                std::fill_n(frame.at(x, y), 3, 255);
        // Block starts 0 and 6 cover pixels 0 to 2 and 6 to 8 on each axis. Raising only green
        // over the black fill gives pure green.
        for (int cy : {0, 6})
            for (int cx : {0, 6})
                for (int y = cy; y < cy + 3; ++y)
                    for (int x = cx; x < cx + 3; ++x)
                        frame.at(x, y)[1] = 255;
        write_png("images/Cornice.png", frame);
        SdlBackendOptions o;
        o.headless = true;
        o.width = 320;
        o.height = 180;
        auto b = SdlBackend::open(o, resources);
        ASSERT_TRUE(b) << b.error();
        backend = std::move(*b);
    }

    // Creates the parent folders first, since pictures may sit deeper, as Interfaccia/Scheda1
    // does. The fatal check leaves only this helper, not the test that called it.
    void write_png(const std::string& rel, const RgbaImage& img) {
        std::filesystem::create_directories((tmp.path() / rel).parent_path());
        ASSERT_EQ(save_png(tmp.path() / rel, img), "");
    }

    // The size equals the fixture's backend, so coordinates in a list are pixels of the image one
    // to one. Tests that need another scale set screen_size themselves.
    DrawList list() const {
        DrawList l;
        l.screen_size = {320, 180};
        l.clear_color = kBackground;
        return l;
    }

    // A fatal check cannot be used in a function that returns a value, so a failed render is
    // recorded here and yields an empty image.
    RgbaImage render(const DrawList& l) {
        auto img = backend->render_offscreen(l);
        EXPECT_TRUE(img) << img.error();
        return img ? *img : RgbaImage{};
    }

    static Rgb at(const RgbaImage& img, int x, int y) {
        const std::uint8_t* p = img.at(x, y);
        return {p[0], p[1], p[2]};
    }

    // Packs each pixel as 0xRRGGBB and leaves alpha out. The rectangle is half open, so its right
    // column and bottom row are not read. A result of size 1 means the area is perfectly flat,
    // which tests use to show that nothing was drawn there.
    static std::set<std::uint32_t> colours_in(const RgbaImage& img, Rect r) {
        std::set<std::uint32_t> out;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x) {
                const std::uint8_t* p = img.at(x, y);
                out.insert(std::uint32_t(p[0]) << 16 | p[1] << 8 | p[2]);
            }
        return out;
    }

    // Columns holding any pixel that differs from the background in the band y0..y1.
    static std::pair<int, int> ink_columns(const RgbaImage& img, int y0, int y1) {
        // Both ends are inclusive, and both stay -1 when the band holds no ink. The tolerance of
        // 30 keeps the faintest smoothed edge pixels from counting, so the extent can be a little
        // narrower than what was drawn.
        int first = -1, last = -1;
        for (int x = 0; x < img.width; ++x)
            for (int y = y0; y < y1; ++y)
                if (!near(at(img, x, y), {240, 240, 240}, 30)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

    // Members are destroyed in reverse order, so the backend goes first, then the resources it was
    // opened with, then the folder holding the files. Keep the backend last.
    test::TempDir tmp;
    ResourceManager resources{"unused"};
    std::unique_ptr<SdlBackend> backend;
};

// The software renderer draws a large picture drawn small from a copy averaged to the drawn size: thin
// stripes (one white column in three) turn an even light grey, where sampling the file picks the same
// column over and over and shows black, or stripes that shimmer as the piece moves.
TEST_F(PainterTest, PicturesDrawnSmallAreAveragedToTheirSize) {
    // Columns 0, 3, 6 and so on are white, 16 of 48. Drawn at 16 pixels, each one stands for three
    // source columns, one white and two black, so the average is 255 / 3 = 85.
    RgbaImage stripes = RgbaImage::filled(48, 48, 0x000000FF);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; x += 3)
            std::fill_n(stripes.at(x, y), 3, 255);
    write_png("images/Righe.png", stripes);
    // The turned pass matters because a rotated picture cannot simply be copied row by row. The
    // checks stay within two pixels of the centre, well inside the 16 pixel square at either
    // angle.
    for (float turn : {0.f, 30.f}) {
        SCOPED_TRACE(turn);
        DrawList l = list();
        for (int i = 0; i < 3; ++i) {
            DrawSprite s;
            s.center = {60.f + 90.f * float(i), 90};
            s.size = {16, 16};
            s.sprite = "Immagini/Righe";
            s.rotation = turn;
            l.commands.push_back(s);
        }
        RgbaImage img = render(l);
        for (int i = 0; i < 3; ++i)
            for (int dx = -2; dx <= 2; ++dx) {
                const Rgb c = at(img, 60 + 90 * i + dx, 90);
                EXPECT_TRUE(near(c, {85, 85, 85}, 25)) << c;
            }
    }
    // Pictures drawn at their own size or larger are drawn from the file as before.
    DrawList big = list();
    // At 96 pixels each source column is two wide, so the 20 columns read below span about ten
    // source columns, with both black and white among them. An averaged copy would bring lightest
    // and darkest close together.
    DrawSprite s;
    s.center = {160, 90};
    s.size = {96, 96};
    s.sprite = "Immagini/Righe";
    big.commands.push_back(s);
    RgbaImage img = render(big);
    int darkest = 255, lightest = 0;
    for (int x = 150; x < 170; ++x) {
        darkest = std::min(darkest, at(img, x, 90).r);
        lightest = std::max(lightest, at(img, x, 90).r);
    }
    EXPECT_GT(lightest - darkest, 100) << "the stripes are still there";

    // Many new sizes in one frame (pieces growing in together): those without a copy yet are drawn from the
    // file, none is left out.
    DrawList many = list();
    // Sizes run from 4 to 23, all different, at centres 10, 25, up to 295. Grey, black and even
    // white (255 against 240) differ from the background by more than 8, so the check holds
    // whether a piece comes from a copy or from the file.
    for (int i = 0; i < 20; ++i) {
        DrawSprite g;
        g.center = {10.f + 15.f * float(i), 30};
        g.size = {float(4 + i), float(4 + i)};
        g.sprite = "Immagini/Righe";
        many.commands.push_back(g);
    }
    // The same list is drawn again because copies may become ready between frames; a piece must
    // not disappear in the frame where its source changes.
    for (int frame = 0; frame < 4; ++frame) {
        RgbaImage shot = render(many);
        for (int i = 0; i < 20; ++i)
            EXPECT_FALSE(near(at(shot, 10 + 15 * i, 30), {240, 240, 240}, 8))
                << "piece " << i << ", frame " << frame;
    }
}

TEST_F(PainterTest, FlatTintedAndRotatedRectangles) {
    DrawList l = list();
    DrawImage flat;
    flat.rect = {10, 10, 60, 40};
    flat.color = kOrange;
    l.commands.push_back(flat);
    DrawImage tinted;
    tinted.rect = {100, 10, 60, 40};
    // Tinting multiplies each channel, so on a white picture the result is the tint itself.
    tinted.sprite = "Immagini/Bianco";
    tinted.color = kBlue;
    l.commands.push_back(tinted);
    DrawImage half = flat;
    half.rect = {180, 10, 60, 40};
    half.color = kBlue.with_alpha(0.5f);
    l.commands.push_back(half);
    DrawImage turned = flat;
    // The box has its centre at (270, 105). After a quarter turn the rectangle covers x 265 to 275
    // and y 75 to 135, so (270, 80) is now orange and (245, 105) is background again.
    turned.rect = {240, 100, 60, 10}; // wide, turned a quarter: tall
    turned.rotation = 90;
    l.commands.push_back(turned);
    RgbaImage img = render(l);
    ASSERT_EQ(img.width, 320);
    ASSERT_EQ(img.height, 180);
    EXPECT_TRUE(near(at(img, 40, 30), {255, 146, 3}));
    EXPECT_TRUE(near(at(img, 130, 30), {18, 53, 91})) << at(img, 130, 30);
    // Each channel is the mean of both colours: (18 + 240) / 2 = 129, (53 + 240) / 2 = 146.5 and
    // (91 + 240) / 2 = 165.5.
    EXPECT_TRUE(near(at(img, 210, 30), {129, 146, 165}, 8)) << "half-transparent blue over the background";
    EXPECT_TRUE(near(at(img, 5, 5), {240, 240, 240}));
    EXPECT_TRUE(near(at(img, 270, 80), {255, 146, 3})) << "the turned rectangle reaches above its box";
    EXPECT_TRUE(near(at(img, 245, 105), {240, 240, 240})) << "and no longer covers its left end";
}

TEST_F(PainterTest, BarsAroundTheViewportCoverWhateverReachesPastIt) {
    DrawList l = list();
    // The image takes its size from the list, not from the 320 x 180 the backend was opened with,
    // as the two asserts after the render check.
    l.screen_size = {100, 200};
    l.viewport = {0, 72, 100, 56};
    l.letterbox_color = Color::rgb255(20, 20, 20);
    // A world sprite larger than the viewport, and a UI rectangle exactly on it.
    DrawSprite big;
    // Spans y 25 to 175, past the viewport's rows 72 to 127 on both sides. Rows 71 and 128 are the
    // first ones outside, where a bar off by one pixel would let orange through; rows 0 and 199
    // show that bars reach the edges.
    big.center = {50, 100};
    big.size = {100, 150};
    big.color = kOrange;
    l.commands.push_back(big);
    DrawImage corner;
    corner.rect = {0, 72, 10, 10};
    corner.color = kBlue;
    l.commands.push_back(corner);
    RgbaImage img = render(l);
    ASSERT_EQ(img.width, 100);
    ASSERT_EQ(img.height, 200);
    for (int y : {0, 71, 128, 199})
        EXPECT_EQ(at(img, 50, y), (Rgb{20, 20, 20})) << "bar row " << y;
    EXPECT_EQ(at(img, 50, 72), (Rgb{255, 146, 3}));
    EXPECT_EQ(at(img, 50, 127), (Rgb{255, 146, 3}));
    EXPECT_EQ(at(img, 0, 72), (Rgb{18, 53, 91}));
}

TEST_F(PainterTest, RoundPicturesDrawAtEverySizeAndPlace) {
    // Round pictures (student tiles) of the sizes a 1280 x 720 or 1024 x 600 window gives, across the frame:
    // none may vanish, whatever rounding puts on the edge of its texture.
    for (float size : {30.f, 52.f, 77.f, 116.f})
        for (float y : {20.f, 200.f, 400.f, 600.f})
            for (float x : {50.f, 450.f, 850.f}) {
                DrawList l = list();
                l.screen_size = {1280, 720};
                DrawImage d;
                // The fractional offsets make the edges fall between pixels, where rounding can go
                // either way. A radius of half the size turns the square into a circle.
                d.rect = {x + 0.3f, y + 0.4f, size, size};
                d.sprite = "Immagini/Meta";
                d.style = ImageStyle::Rounded;
                d.corner_radius = size / 2;
                // Only the tile of 116 at y 600 is cut: it ends at 716.4. The row tested for it is
                // 658, still above the clip's edge.
                d.clip = Rect{0, 0, 1280, 700};
                l.commands.push_back(d);
                RgbaImage img = render(l);
                // A quarter of the way in at mid height lies well inside the circle and in the
                // picture's left, red half. The comparison is exact, so a faded or partly covered
                // tile fails as well.
                EXPECT_EQ(at(img, int(x + size / 4), int(y + size / 2)), (Rgb{255, 0, 0}))
                    << "picture of " << size << " at " << x << ", " << y;
            }
}

// A round picture drawn once and then drawn changed - moved by a fraction of a pixel or a whole one, grown,
// rounded more, tinted, its runtime frame replaced - looks exactly as it does drawn changed the first time.
TEST_F(PainterTest, ARoundPictureChangedLooksAsIfDrawnAfreshChanged) {
    const std::string frame = "runtime:test/round";
    // Builds the starting picture anew each time, so one case's change cannot leak into the next.
    // The radius 38.5 is half of 77, a full circle; the place is fractional so that moving it by
    // 0.37 changes how its edge is smoothed.
    auto round = [&](const std::string& sprite) {
        DrawImage d;
        d.rect = {40.3f, 30.4f, 77, 77};
        d.sprite = sprite;
        d.style = ImageStyle::Rounded;
        d.corner_radius = 38.5f;
        d.color = Color{1, 1, 1, 1};
        return d;
    };
    struct Case {
        const char* what;
        std::function<void(DrawImage&)> change;
        bool new_frame = false;
    };
    const Case cases[] = {
        {"moved a fraction", [](DrawImage& d) { d.rect.x += 0.37f; }},
        {"moved a whole pixel", [](DrawImage& d) { d.rect.y += 1; }},
        {"moved far", [](DrawImage& d) { d.rect.x += 150; }},
        {"grown", [](DrawImage& d) { d.rect.w = d.rect.h = 90; }},
        {"rounded less", [](DrawImage& d) { d.corner_radius = 10; }},
        {"tinted", [](DrawImage& d) { d.color = kOrange; }},
        {"half transparent", [](DrawImage& d) { d.color.a = 0.5f; }},
        {"a new runtime frame", [](DrawImage&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RuntimeImages::shared().put(frame, RgbaImage::filled(6, 6, 0xFF0000FF));
        for (const std::string& sprite : {std::string("Immagini/Meta"), frame}) {
            DrawList first = list();
            first.commands.push_back(round(sprite));
            (void)render(first);
            if (c.new_frame)
                RuntimeImages::shared().put(frame, RgbaImage::filled(6, 6, 0x00FF00FF));
            DrawImage changed = round(sprite);
            c.change(changed);
            DrawList second = list();
            second.commands.push_back(changed);
            const RgbaImage again = render(second);
            SdlBackendOptions o;
            o.headless = true;
            o.width = 320;
            o.height = 180;
            // A backend that has drawn nothing can have kept nothing, so its frame is the
            // reference. It shares the fixture's resources and size, which leaves the earlier draw
            // as the difference between the two.
            auto fresh = SdlBackend::open(o, resources);
            ASSERT_TRUE(fresh) << fresh.error();
            auto expected = (*fresh)->render_offscreen(second);
            ASSERT_TRUE(expected) << expected.error();
            EXPECT_TRUE(again.pixels == expected->pixels) << sprite;
        }
    }
    // The store outlives this test, so the entry would otherwise stay there for later ones.
    RuntimeImages::shared().remove(frame);
}

TEST_F(PainterTest, MissingPictureIsALabelledTileAndARealOneIsNot) {
    DrawList l = list();
    DrawImage missing;
    missing.rect = {10, 10, 200, 100};
    missing.sprite = "Immagini/Interfaccia/Scheda1";
    l.commands.push_back(missing);
    RgbaImage img = render(l);
    // Inset by 4 pixels on each side, so edge pixels of the tile cannot add colours to the count.
    Rect inside{14, 14, 192, 92};
    EXPECT_FALSE(near(at(img, 110, 20), {240, 240, 240})) << "the tile covers its rectangle";
    EXPECT_GE(colours_in(img, inside).size(), 4u) << "the tile carries a readable label";
    // The label is dark text roughly centred on the tile.
    auto [first, last] = ink_columns(img, 50, 70);
    // The tile spans x 10 to 210, so its middle is 110, and ink must lie on both sides of it.
    EXPECT_LT(first, 110);
    EXPECT_GT(last, 110);

    write_png("images/Interfaccia/Scheda1.png", RgbaImage::filled(4, 4, 0x00FF00FF));
    // Opens a second backend, which has not yet looked this name up, now that the file exists.
    auto b = SdlBackend::open({true, 320, 180, "x"}, resources);
    ASSERT_TRUE(b);
    auto img2 = (*b)->render_offscreen(l);
    ASSERT_TRUE(img2);
    // The new picture is plain green, so one leftover pixel of a label or frame would make a
    // second colour.
    EXPECT_EQ(colours_in(*img2, inside).size(), 1u) << "an existing picture is drawn as it is";
    EXPECT_TRUE(near(at(*img2, 110, 60), {0, 255, 0}));
}

TEST_F(PainterTest, ClipRectCutsImagesAndText) {
    DrawList l = list();
    DrawImage big;
    big.rect = {0, 0, 320, 180};
    big.color = kOrange;
    // Shows columns 50 to 149 and rows 40 to 99. Columns 49 and 150 are the first ones outside, so
    // a clip off by one pixel is caught on either side.
    big.clip = Rect{50, 40, 100, 60};
    l.commands.push_back(big);
    DrawText t;
    t.position = {10, 120};
    t.text = "Testo tagliato a metà";
    t.font_size = 30;
    t.color = kBlue;
    t.clip = Rect{0, 100, 60, 80};
    l.commands.push_back(t);
    RgbaImage img = render(l);
    EXPECT_TRUE(near(at(img, 100, 70), {255, 146, 3}));
    EXPECT_TRUE(near(at(img, 49, 70), {240, 240, 240}));
    EXPECT_TRUE(near(at(img, 150, 70), {240, 240, 240}));
    auto [first, last] = ink_columns(img, 120, 160);
    // Guards the next check: with no text drawn at all, last would be -1 and pass as less than 60.
    // The band starts at row 120, below the orange rectangle's clip, so only text counts as ink.
    EXPECT_GE(first, 0);
    EXPECT_LT(last, 60);
}

TEST_F(PainterTest, RoundedCornersLeaveTheCornerPixelsEmpty) {
    DrawList l = list();
    DrawImage r;
    r.rect = {20, 20, 200, 100};
    r.color = kBlue;
    r.style = ImageStyle::Rounded;
    r.corner_radius = 30;
    l.commands.push_back(r);
    RgbaImage img = render(l);
    // The first corner's arc has its centre at (50, 50) and radius 30. Pixel (21, 21) is about 40
    // from it, so it stays empty, while (40, 40) below is about 13 away and filled.
    for (auto [x, y] : {std::pair{21, 21}, {218, 21}, {21, 118}, {218, 118}})
        EXPECT_TRUE(near(at(img, x, y), {240, 240, 240})) << x << "," << y;
    for (auto [x, y] : {std::pair{120, 21}, {21, 70}, {120, 70}, {40, 40}})
        EXPECT_TRUE(near(at(img, x, y), {18, 53, 91})) << x << "," << y;
    // Anti-aliased: the arc has in-between shades.
    EXPECT_GT(colours_in(img, {20, 20, 30, 30}).size(), 3u);
}

// A translucent fill (a card's shadow) followed by an opaque card: the shadow is blended only where the
// card does not paint over it, so every pixel the card leaves showing - past its edges, in its rounded
// corners, where its clip cuts it off - is the shadow's own pixel, blended once.
TEST_F(PainterTest, AShadowUnderAnOpaqueCardShowsWhereverTheCardDoesNotPaint) {
    struct Case {
        const char* what;
        Rect card;
        float radius;
        std::optional<Rect> card_clip;
        bool text_between;
    };
    const Case cases[] = {
        {"card inside the shadow, square", {40, 40, 120, 60}, 0, std::nullopt, false},
        {"card offset, rounded", {34, 26, 150, 80}, 20, std::nullopt, false},
        {"card clipped to its left half", {30, 30, 160, 90}, 12, Rect{0, 0, 110, 180}, false},
        {"card clipped away entirely", {30, 30, 160, 90}, 12, Rect{250, 0, 40, 40}, false},
        {"a text drawn between", {40, 40, 120, 60}, 8, std::nullopt, true},
    };
    DrawImage shadow;
    shadow.rect = {30, 30, 160, 90};
    shadow.color = Color{0, 0, 0, 0.1f};
    shadow.style = ImageStyle::Rounded;
    shadow.corner_radius = 12;
    // The reference frame: the shadow alone. At alpha 0.1 the background goes from 240 to 216;
    // blended twice by mistake it would be about 194, which the exact comparison catches.
    DrawList alone = list();
    alone.commands.push_back(shadow);
    const RgbaImage only_shadow = render(alone);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList l = list();
        l.commands.push_back(shadow);
        if (c.text_between) {
            DrawText t;
            t.position = {200, 140};
            t.text = "Ciao";
            t.font_size = 20;
            t.color = kBlue;
            l.commands.push_back(t);
        }
        DrawImage card;
        card.rect = c.card;
        card.color = kOrange;
        card.style = c.radius > 0 ? ImageStyle::Rounded : ImageStyle::Simple;
        card.corner_radius = c.radius;
        card.clip = c.card_clip;
        l.commands.push_back(card);
        const RgbaImage img = render(l);
        const Rect clip = c.card_clip.value_or(Rect{0, 0, 320, 180});
        const float rad = c.radius;
        int wrong = 0;
        // The area holds the whole shadow, x 30 to 190 and y 30 to 120, with some room around it,
        // and stops short of the text placed at (200, 140), which the reference does not have.
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 200; ++x) {
                // Pixels are judged at their centres, so an integer edge never falls on a sample
                // and each pixel is clearly in or out.
                const float px = x + 0.5f, py = y + 0.5f;
                const bool in_clip = clip.contains({px, py});
                const bool in_card = in_clip && c.card.contains({px, py});
                // The core is the card without its four corner squares of side rad. Pixels in
                // those squares that are in the card are not compared, because the arc there mixes
                // card and shadow.
                const bool in_core = in_card && ((px > c.card.x + rad && px < c.card.x + c.card.w - rad) ||
                                                 (py > c.card.y + rad && py < c.card.y + c.card.h - rad));
                if (in_core)
                    wrong += !(at(img, x, y) == Rgb{255, 146, 3});
                else if (!in_card)
                    wrong += !(at(img, x, y) == at(only_shadow, x, y));
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Fills and the clear leave the pixels an opaque flat rectangle drawn soon after overwrites anyway: the
// frame is byte for byte the one drawn with the same commands spread far apart (no rectangle then close
// enough after another to be looked for), whatever lies between, however many pieces the cuts make.
TEST_F(PainterTest, FillsUnderOpaqueRectanglesGiveTheFrameDrawnWithoutCuts) {
    // Turns a corner and a size into the centre that sprites use, so sprites and images can be
    // placed alike. Negative sizes pass through: {320, 150, -330, -40} has its centre at (155,
    // 130) and covers x -10 to 320 and y 110 to 150.
    auto sprite = [](Rect r, Color c) {
        DrawSprite s;
        s.center = {r.x + r.w / 2, r.y + r.h / 2};
        s.size = {r.w, r.h};
        s.color = c;
        return DrawCommand{s};
    };
    auto image = [](Rect r, Color c, std::optional<Rect> clip = std::nullopt, float radius = 0) {
        DrawImage d;
        d.rect = r;
        d.color = c;
        d.clip = clip;
        d.style = radius > 0 ? ImageStyle::Rounded : ImageStyle::Simple;
        d.corner_radius = radius;
        return DrawCommand{d};
    };
    const Color pink = Color::rgb255(250, 219, 232), rose = Color::rgb255(245, 194, 212);
    const Color shadow{0, 0, 0, 0.2f};
    // A backdrop with columns and rows of stripes and a cell where they cross (a board of sweets).
    std::vector<DrawCommand> board{sprite({10.4f, 10.6f, 300.3f, 160}, kBackground)};
    for (int i = 0; i < 6; ++i)
        board.push_back(sprite({30.5f + 38 * i, 10.6f, 16.7f, 160}, pink));
    for (int j = 0; j < 4; ++j)
        board.push_back(sprite({10.4f, 18.2f + 40 * j, 300.3f, 17.3f}, pink));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            board.push_back(sprite({30.5f + 38 * i, 18.2f + 40 * j, 16.7f, 17.3f}, rose));
    // Thin stripes across (cut out) and down (too narrow to be worth cutting out).
    std::vector<DrawCommand> dense{sprite({0, 0, 320, 180}, kBlue)};
    for (int i = 0; i < 30; ++i)
        dense.push_back(sprite({float(i * 10), 0, 5, 180}, kOrange));
    for (int j = 0; j < 30; ++j)
        dense.push_back(image({0, float(j * 6), 320, 3}, pink));
    DrawText text;
    text.position = {40, 40};
    text.text = "Dolcetti";
    text.font_size = 24;
    text.color = kBlue;
    // Half transparent, so the fill beneath it shows through. In its case the picture covers rows
    // 30 to 99 and the later cover only 35 to 84; the rows in between need their pink, or the
    // blend comes out wrong.
    DrawImage picture;
    picture.rect = {60, 30, 90, 70};
    picture.sprite = "images/Meta.png";
    picture.color = Color{1, 1, 1, 0.5f};
    struct Case {
        const char* what;
        std::vector<DrawCommand> commands;
    };
    const std::vector<Case> cases = {
        {"a board of stripes and cells", board},
        {"thin stripes across and down", dense},
        {"a card clipped, then a rounded one",
         {image({10, 10, 300, 160}, pink), image({10, 20, 300, 100}, kOrange, Rect{0, 0, 280, 180}),
          image({10, 60, 300, 90}, kBlue, std::nullopt, 18)}},
        {"text and a translucent picture between a fill and its cover",
         {image({10, 10, 300, 160}, pink), text, picture, image({10, 35, 300, 50}, rose)}},
        {"a shadow under a sprite and an image",
         {image({28, 28, 284, 100}, shadow, std::nullopt, 10), sprite({28, 30, 284, 40}, kOrange),
          image({28, 80, 284, 30}, rose)}},
        {"a translucent cover does not cut",
         {image({10, 10, 300, 160}, pink), image({10, 40, 300, 60}, shadow)}},
        {"off the screen and mirrored",
         {image({0, 0, 320, 180}, kBlue), sprite({-40, -20, 400, 120}, pink),
          sprite({320, 150, -330, -40}, kOrange)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In this loop near is a list and hides the near() helper.
        DrawList near = list(), apart = list();
        near.commands = c.commands;
        DrawText nothing; // draws nothing
        for (const DrawCommand& cmd : c.commands) {
            // The gap must stay longer than the distance over which the painter looks ahead for
            // covering rectangles. If it became shorter, both lists would be cut and their
            // equality would prove nothing.
            apart.commands.insert(apart.commands.end(), 70, nothing);
            apart.commands.push_back(cmd);
        }
        const RgbaImage cut = render(near), whole = render(apart);
        ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
        EXPECT_TRUE(cut.pixels == whole.pixels);
    }
}

TEST_F(PainterTest, NineSliceKeepsCornersAndStretchesTheCentre) {
    DrawList l = list();
    DrawImage s;
    s.rect = {10, 10, 180, 120};
    s.sprite = "Immagini/Cornice";
    s.style = ImageStyle::Sliced;
    l.commands.push_back(s);
    RgbaImage img = render(l);
    // Corners keep their source size (3 px at this scale of 320 x 180 ~ 0.17: at least 1 px) and colour.
    EXPECT_TRUE(near(at(img, 10, 10), {0, 255, 0}, 40)) << at(img, 10, 10);
    // The rectangle spans x 10 to 190 and y 10 to 130, so this is its very last pixel, in the
    // bottom right corner.
    EXPECT_TRUE(near(at(img, 189, 129), {0, 255, 0}, 40)) << at(img, 189, 129);
    EXPECT_TRUE(near(at(img, 100, 70), {255, 255, 255}, 10));
    // Plain stretching would make each source pixel 20 wide and about 13 high, and the green
    // corner 60 x 40, which would take in this point.
    EXPECT_TRUE(near(at(img, 30, 20), {255, 255, 255}, 10)) << "corners stay small instead of stretching";
}

TEST_F(PainterTest, SpritesFlipAndLinesBlendTheirEndColours) {
    DrawList l = list();
    DrawSprite plain;
    plain.center = {50, 40};
    plain.size = {80, 40};
    plain.sprite = "Immagini/Meta";
    l.commands.push_back(plain);
    DrawSprite flipped = plain;
    // The copy spans x 110 to 190, as the plain one spans 10 to 90, so both checks read 10 pixels
    // in from the left edge, where an unflipped picture is red.
    flipped.center = {150, 40};
    flipped.flip_x = true;
    l.commands.push_back(flipped);
    DrawLine line;
    line.points = {{10, 140}, {160, 140}, {310, 140}};
    // Centred on y 140, the line covers rows 134 to 145, so the check at y 150 lies just outside
    // it.
    line.start_width = line.end_width = 12;
    line.start_color = Color::rgb255(255, 0, 0);
    line.end_color = Color::rgb255(0, 0, 255);
    l.commands.push_back(line);
    RgbaImage img = render(l);
    EXPECT_TRUE(near(at(img, 20, 40), {255, 0, 0}, 20));
    EXPECT_TRUE(near(at(img, 120, 40), {0, 0, 255}, 20)) << "mirrored: blue on the left";
    EXPECT_TRUE(near(at(img, 14, 140), {255, 0, 0}, 30)) << at(img, 14, 140);
    EXPECT_TRUE(near(at(img, 305, 140), {0, 0, 255}, 30)) << at(img, 305, 140);
    // The middle point is halfway along, so the colour is the mean of red and blue, about (128, 0,
    // 128).
    EXPECT_TRUE(near(at(img, 160, 140), {128, 0, 128}, 30)) << at(img, 160, 140);
    EXPECT_TRUE(near(at(img, 160, 150), {240, 240, 240})) << "the line keeps its width";
}

TEST_F(PainterTest, TextStylesDifferAndMatchTheMeasurer) {
    TextMeasurer& m = backend->measurer();
    const std::string s = "Perché è così?";
    float regular = m.width(s, 28, false, false);
    float bold = m.width(s, 28, true, false);
    EXPECT_GT(regular, 100);
    EXPECT_GT(bold, regular);
    // Twice the size should be twice the width, but glyph widths are fitted to whole pixels at
    // each size, so 6 percent is allowed.
    EXPECT_NEAR(m.width(s, 56, false, false), 2 * regular, regular * 0.06f);
    EXPECT_GT(m.line_height(28), m.ascent(28));

    auto drawn = [&](bool b, bool i) {
        DrawList l = list();
        DrawText t;
        t.position = {10, 20};
        t.text = s;
        t.font_size = 28;
        t.bold = b;
        t.italic = i;
        t.color = kBlue;
        l.commands.push_back(t);
        return render(l);
    };
    RgbaImage r = drawn(false, false);
    auto [first, last] = ink_columns(r, 20, 60);
    // Layout width includes the small gaps before the first glyph and after the last, and
    // ink_columns gives an inclusive end, so the two agree only within a few pixels.
    EXPECT_NEAR(last - first, regular, 6) << "pixels and layout agree";
    RgbaImage it = drawn(false, true);
    EXPECT_NE(r.pixels, it.pixels) << "italic is drawn slanted";
    EXPECT_NE(r.pixels, drawn(true, false).pixels);
}

TEST_F(PainterTest, FractionalTextSizesAreDrawnAtTheirWholePixelSizeUnscaled) {
    // A window of 1280 x 720 asks for 28 x 2/3 = 18.67 pixels: glyphs are rasterised at 19 and copied pixel
    // for pixel (a resampled copy drops columns and breaks letters up), and layout measures what is drawn.
    TextMeasurer& m = backend->measurer();
    const std::string s = "demo@nubio.local";
    auto drawn = [&](float size, Vec2 at_px) {
        DrawList l = list();
        DrawText t;
        t.position = at_px;
        t.text = s;
        t.font_size = size;
        t.color = kBlue;
        l.commands.push_back(t);
        return render(l);
    };
    for (float size : {18.67f, 19.2f, 12.4f}) {
        // 18.67 and 19.2 both become 19, and 12.4 becomes 12, so rounding is tried in both
        // directions. Drawing and measuring must round alike, or a line would be laid out wider or
        // narrower than its glyphs.
        const float whole = std::round(size);
        EXPECT_EQ(drawn(size, {10, 20}).pixels, drawn(whole, {10, 20}).pixels) << size;
        EXPECT_FLOAT_EQ(m.width(s, size, false, false), m.width(s, whole, false, false)) << size;
        EXPECT_FLOAT_EQ(m.ascent(size), m.ascent(whole)) << size;
    }
    // A run placed at a fractional position lands on a whole pixel: the same glyph pixels, moved.
    EXPECT_EQ(drawn(19, {10.3f, 20.2f}).pixels, drawn(19, {10, 20}).pixels);
}

TEST_F(PainterTest, CharactersDejaVuLacksComeFromTheCjkAndEmojiFaces) {
    // A separate set of fonts, asked directly, so the division into spans is checked without
    // drawing. Missing faces fail here with a message naming the package, instead of as puzzling
    // span counts later.
    TtfFonts fonts;
    ASSERT_TRUE(fonts.has_cjk()) << "a CJK face (fonts-droid-fallback) is one of the app's packages";
    ASSERT_TRUE(fonts.has_emoji())
        << "the colour emoji face (fonts-noto-color-emoji) is one of the app's packages";
    struct Case {
        std::string text;
        // A span is a run drawn with one face, so "Li 王" gives two although neither is coloured. A
        // space stays with the letters beside it, and the thumb and its skin tone share one span.
        std::vector<bool> colour; // per span
    } cases[] = {
        {"Marco", {false}},
        {"王小明", {false}},
        {"Li 王", {false, false}},
        {"Anna 😀", {false, true}},
        {"👍🏽 ok", {true, false}},
    };
    for (const auto& c : cases) {
        auto spans = fonts.spans(c.text, 28, false, false);
        // Fatal, because the loop below indexes c.colour by span and would run past its end.
        ASSERT_EQ(spans.size(), c.colour.size()) << c.text;
        std::string joined;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].colour, c.colour[i]) << c.text << " span " << i;
            EXPECT_GT(TtfFonts::span_width(spans[i]), 0) << c.text << " span " << i;
            joined += spans[i].text;
        }
        EXPECT_EQ(joined, c.text) << "every byte is in one span";
    }

    auto drawn = [&](const std::string& text) {
        DrawList l = list();
        DrawText t;
        t.position = {10, 20};
        t.text = text;
        t.font_size = 28;
        t.color = kBlue;
        l.commands.push_back(t);
        return render(l);
    };
    // A character no face has is DejaVu's box; a Chinese name is drawn with real glyphs, as wide as measured.
    TextMeasurer& m = backend->measurer();
    RgbaImage han = drawn("王小明");
    // Guards against three boxes passing for a name: U+10FFFD is for private use and stands in
    // here as a character without a glyph.
    EXPECT_NE(han.pixels, drawn("\U0010FFFD\U0010FFFD\U0010FFFD").pixels);
    auto [first, last] = ink_columns(han, 20, 60);
    EXPECT_NEAR(last - first, m.width("王小明", 28, false, false), 6);
    // An emoji keeps its own colours (a yellow face), whatever the text's tint, and sits in the line.
    RgbaImage face = drawn("😀");
    int yellow = 0;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            Rgb p = at(face, x, y);
            // The background fails this on blue (240) and the text's tint on red (18), so what is
            // counted has kept the emoji's own colours.
            if (p.r > 200 && p.g > 150 && p.b < 120) {
                ++yellow;
                // The text starts at y 20, so its line ends at 20 plus the line height; two pixels
                // are allowed for rounding. A colour glyph left at its bitmap size would hang
                // below.
                EXPECT_LT(y, 20 + m.line_height(28) + 2);
            }
        }
    EXPECT_GT(yellow, 100);
    EXPECT_NEAR(m.width("😀", 28, false, false), 28, 8) << "about one em";
}

TEST_F(PainterTest, RuntimePicturesFollowTheirVersionAndShowNothingWhenAbsent) {
    DrawList l = list();
    DrawImage v;
    v.rect = {10, 10, 100, 60};
    v.sprite = "runtime:test/frame";
    l.commands.push_back(v);
    // The store is shared by the process, so the test first makes sure the name is absent.
    RuntimeImages::shared().remove(v.sprite);
    EXPECT_EQ(colours_in(render(l), {0, 0, 320, 180}).size(), 1u)
        << "no placeholder for a frame not there yet";
    RuntimeImages::shared().put(v.sprite, RgbaImage::filled(4, 4, 0xFF0000FF));
    EXPECT_TRUE(near(at(render(l), 60, 40), {255, 0, 0}));
    // The list is the same one as before, so the backend has to notice the change from the store,
    // not from the command.
    RuntimeImages::shared().put(v.sprite, RgbaImage::filled(4, 4, 0x0000FFFF));
    EXPECT_TRUE(near(at(render(l), 60, 40), {0, 0, 255})) << "a new frame replaces the uploaded one";
    RuntimeImages::shared().remove(v.sprite);
}

TEST_F(PainterTest, ScreenshotWritesAPngOfTheFrame) {
    DrawList l = list();
    DrawImage r;
    // Covers the left half only, so (10, 10) is the rectangle and (300, 170), read for its alpha,
    // is cleared background.
    r.rect = {0, 0, 160, 180};
    r.color = kOrange;
    l.commands.push_back(r);
    auto path = tmp.path() / "shot.png";
    ASSERT_TRUE(backend->screenshot(l, path.string())) << "no display is needed";
    LoadedImage back = load_png(path);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.image.width, 320);
    EXPECT_EQ(back.image.height, 180);
    EXPECT_TRUE(near(at(back.image, 10, 10), {255, 146, 3}));
    EXPECT_EQ(back.image.at(300, 170)[3], 255) << "screenshots are opaque";
    // A folder that does not exist makes the call fail; it is neither created nor silently
    // ignored.
    EXPECT_FALSE(backend->screenshot(l, (tmp.path() / "no/such/dir/x.png").string()));
}

// A frame that starts with the same large turned picture starts from the frame kept after it: what is drawn
// over it, moved or changed, looks exactly as on a painter that draws the picture afresh, and so does a frame
// whose picture moved, turned or changed its tint, or whose background changed.
TEST_F(PainterTest, AFrameStartingFromTheKeptTurnedPictureIsTheFrameDrawnAfresh) {
    // Noise makes neighbouring pixels differ, so a picture placed or sampled slightly differently
    // changes many bytes. Alpha is noise too, so the background shows through the picture and a
    // kept frame with the old background would be noticed.
    RgbaImage rumore = RgbaImage::filled(1400, 1000, 0);
    std::uint32_t seme = 12345;
    for (std::uint8_t& b : rumore.pixels) {
        // Unsigned arithmetic wraps, which makes the same bytes on every run. Bits 16 to 23 are
        // used because the lowest bits of such a generator repeat after a few steps.
        seme = seme * 1103515245u + 12345u;
        b = std::uint8_t(seme >> 16);
    }
    write_png("images/Foglio.png", rumore);
    auto apri = [&] {
        SdlBackendOptions o;
        o.headless = true;
        o.width = 1600;
        o.height = 1000;
        auto b = SdlBackend::open(o, resources);
        EXPECT_TRUE(b) << b.error();
        return b ? std::move(*b) : nullptr;
    };
    // The large picture comes first, so nothing lies between it and the background. The card above
    // it is translucent and lets it show through; spostamento moves the card right and the line's
    // end left, so 37 gives x 237 and 1463.
    auto lista = [](float angolo, Vec2 centro, Color tinta, Color sfondo, float spostamento) {
        DrawList l;
        l.screen_size = {1600, 1000};
        l.clear_color = sfondo;
        DrawSprite foglio;
        foglio.center = centro;
        foglio.size = {1300.3f, 910.6f};
        foglio.rotation = angolo;
        foglio.sprite = "Immagini/Foglio";
        foglio.color = tinta;
        l.commands.push_back(foglio);
        DrawImage carta;
        carta.rect = {200 + spostamento, 300, 400, 200};
        carta.color = Color{0.2f, 0.4f, 0.8f, 0.6f};
        l.commands.push_back(carta);
        DrawLine linea;
        linea.points = {{100, 100}, {1500 - spostamento, 900}};
        linea.start_width = linea.end_width = 6;
        linea.start_color = linea.end_color = kOrange;
        l.commands.push_back(linea);
        return l;
    };
    const Color bianco{1, 1, 1, 1};
    struct Caso {
        float angolo;
        Vec2 centro;
        Color tinta, sfondo;
        float spostamento;
    };
    // Order matters: tenuto carries what it kept from one case into the next, so a case tests the
    // step from the one before it. Adding or moving a case changes what its neighbours test.
    const Caso casi[] = {
        {-90, {800.4f, 500.7f}, bianco, kBackground, 0},   // the kept frame's own list
        {-90, {800.4f, 500.7f}, bianco, kBackground, 37},  // something over it moved
        {-90, {800.4f, 500.7f}, bianco, kBackground, 140}, // and again
        {-90, {640.9f, 380.2f}, bianco, kBackground, 140}, // the picture moved
        {90, {640.9f, 380.2f}, bianco, kBackground, 140},  // turned the other way
        {30, {640.9f, 380.2f}, bianco, kBackground, 10},   // not a quarter turn
        {30, {640.9f, 380.2f}, kOrange, kBackground, 10},  // tinted
        {30, {640.9f, 380.2f}, kOrange, kBlue, 10},        // another background
        {30, {640.9f, 380.2f}, kOrange, kBlue, 80},
    };
    auto tenuto = apri();
    ASSERT_TRUE(tenuto);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.spostamento);
        const DrawList l = lista(c.angolo, c.centro, c.tinta, c.sfondo, c.spostamento);
        // New for each case, so it starts with nothing kept and draws the picture afresh. The
        // images are compared byte for byte, without tolerance.
        auto fresco = apri();
        ASSERT_TRUE(fresco);
        auto atteso = fresco->render_offscreen(l);
        auto visto = tenuto->render_offscreen(l);
        ASSERT_TRUE(atteso && visto);
        EXPECT_TRUE(visto->pixels == atteso->pixels);
    }
}

TEST_F(PainterTest, DegenerateCommandsAreSkipped) {
    DrawList l = list();
    DrawImage zero;
    zero.rect = {10, 10, 0, 50};
    zero.color = kOrange;
    l.commands.push_back(zero);
    // Copies the orange tint, so that anything drawn would stand out. Its size is valid; only the
    // clip, which lies outside the 320 x 180 frame, leaves nothing to show.
    DrawImage bad_clip = zero;
    bad_clip.rect = {10, 10, 50, 50};
    bad_clip.clip = Rect{400, 400, 10, 10};
    l.commands.push_back(bad_clip);
    DrawText empty;
    empty.font_size = -3;
    empty.text = "x";
    l.commands.push_back(empty);
    DrawLine one_point;
    one_point.points = {{5, 5}};
    l.commands.push_back(one_point);
    DrawLine same_points;
    // Two equal points give a segment of length 0, which has no direction to lay the line's width
    // across.
    same_points.points = {{5, 5}, {5, 5}};
    l.commands.push_back(same_points);
    RgbaImage img = render(l);
    // One colour over the whole frame means that none of the five commands left a mark.
    EXPECT_EQ(colours_in(img, {0, 0, 320, 180}).size(), 1u);
}

} // namespace
} // namespace nubio
