// The swipe along the top edge, as one table of pointer traces on a 1080 x 2400 screen.
#include "shell/widgets/riconoscitore_swipe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nubio {
namespace {

// One frame of a trace: d = pressed, m = held and moved, u = released, n = nothing (pointer idle).
struct Frame {
    char tipo;
    float x;
    // Counted from the bottom of the screen, so larger values are nearer the top edge.
    float y;
};

// One row of the table: the starting state, the frames fed in order, and the state expected after
// the last one. States in between are not compared, so a row must end where a wrong decision on an
// earlier frame still shows.
struct Traccia {
    std::string nome;
    // The screen width divided by this gives the width of the starting zone on the left and of the
    // arming zone on the right.
    int divisore;
    bool gia_armato;
    std::vector<Frame> frames;
    bool armato_alla_fine;
    // Whether a swipe is still under way after the last frame. It can stay true after a release
    // that lands exactly on a border.
    bool swipe_alla_fine;
};

// A press counts as held in the same frame, while a release is not held any more. An idle frame
// sets none of the flags but still carries its position, which is how the trace with the pointer
// resting low can drop a swipe.
PuntatoreFrame Punto(const Frame& f) {
    PuntatoreFrame p;
    p.giu = f.tipo == 'd';
    p.tenuto = f.tipo == 'd' || f.tipo == 'm';
    p.su = f.tipo == 'u';
    p.x = f.x;
    p.y = f.y;
    return p;
}

// The press at x 160 shows what the divisor does: 160 is past 154 but short of 180, so the same
// frames arm with sixths and not with sevenths. The comparisons are strict, so a release at
// exactly x 926 or y 1920 belongs to neither side and leaves both the armed state and the swipe as
// they were.
TEST(RiconoscitoreSwipe, TracesOnAPortraitScreen) {
    // W = 1080, H = 2400: sevenths give Z = 154 (left x < 154, right x > 926), sixths Z = 180 (x < 180,
    // x > 900); the band is y > 1920.
    const std::vector<Traccia> tracce = {
        {"a left-to-right swipe arms",
         7,
         false,
         {{'d', 150, 2000}, {'m', 500, 2000}, {'u', 930, 1990}},
         true,
         false},
        {"a press at 160 is not in the left seventh",
         7,
         false,
         {{'d', 160, 2000}, {'m', 500, 2000}, {'u', 930, 1990}},
         false,
         false},
        {"a press at 160 is in the left sixth",
         6,
         false,
         {{'d', 160, 2000}, {'m', 500, 2000}, {'u', 930, 1990}},
         true,
         false},
        {"a release on the right border neither arms nor disarms",
         7,
         false,
         {{'d', 150, 2000}, {'m', 500, 2000}, {'u', 926, 2000}},
         false,
         true},
        {"a release on the right border keeps an armed button armed",
         7,
         true,
         {{'d', 150, 2000}, {'m', 500, 2000}, {'u', 926, 2000}},
         true,
         true},
        {"a release below the band disarms",
         7,
         true,
         {{'d', 150, 2000}, {'m', 500, 2000}, {'u', 930, 1900}},
         false,
         false},
        {"a release exactly on the band's border neither arms nor disarms",
         7,
         true,
         {{'d', 150, 2000}, {'u', 930, 1920}},
         true,
         true},
        {"one pixel to the left cancels",
         7,
         false,
         {{'d', 100, 2000}, {'m', 400, 2000}, {'m', 399, 2000}, {'m', 600, 2000}, {'u', 930, 2000}},
         false,
         false},
        {"a pause does not cancel",
         7,
         false,
         {{'d', 100, 2000}, {'m', 400, 2000}, {'m', 400, 2000}, {'m', 400, 2000}, {'u', 930, 2000}},
         true,
         false},
        {"leaving the band and coming back cancels",
         7,
         false,
         {{'d', 100, 2000}, {'m', 300, 1800}, {'m', 500, 2000}, {'u', 930, 2000}},
         false,
         false},
        {"a press in the left zone below the band never starts",
         7,
         false,
         {{'d', 100, 1900}, {'m', 500, 2000}, {'u', 930, 2000}},
         false,
         false},
        {"a tap inside the arming zone keeps it armed",
         7,
         true,
         {{'d', 1000, 2100}, {'u', 1000, 2100}},
         true,
         false},
        {"a tap anywhere else disarms", 7, true, {{'d', 540, 1200}, {'u', 540, 1200}}, false, false},
        {"an idle pointer resting low drops a half swipe",
         7,
         false,
         {{'d', 100, 2000}, {'m', 300, 2000}, {'n', 300, 1000}, {'m', 600, 2000}, {'u', 930, 2000}},
         false,
         false},
    };
    for (const Traccia& t : tracce) {
        // A new recogniser for each trace, since the armed state and the last position carry over
        // from frame to frame.
        RiconoscitoreSwipe r;
        // Armed by setting the field directly, so the row tests only its own frames and not an
        // arming swipe before them.
        r.attiva = t.gia_armato;
        for (const Frame& f : t.frames)
            r.Passo(Punto(f), 1080, 2400, t.divisore);
        EXPECT_EQ(r.attiva, t.armato_alla_fine) << t.nome;
        EXPECT_EQ(r.swipe, t.swipe_alla_fine) << t.nome;
    }
}

TEST(RiconoscitoreSwipe, TheOutcomeTellsArmingFromReleasingElsewhere) {
    RiconoscitoreSwipe r;
    EXPECT_EQ(r.Passo(Punto({'d', 100, 2000}), 1080, 2400, 7), EsitoSwipe::Nessuno);
    // While a swipe is under way this holds the x of the last frame, which the next frame is
    // compared with to notice a move to the left.
    EXPECT_EQ(r.vecchiaposizione, 100);
    EXPECT_EQ(r.Passo(Punto({'u', 1000, 2000}), 1080, 2400, 7), EsitoSwipe::Armato);
    // -1 marks that no swipe is under way. The release at x 1000 is past 926 and inside the band,
    // so it arms even with no move frame in between.
    EXPECT_EQ(r.vecchiaposizione, -1);
    // A second release in the arming zone with no swipe under way changes nothing.
    EXPECT_EQ(r.Passo(Punto({'u', 1000, 2000}), 1080, 2400, 7), EsitoSwipe::Nessuno);
    // The recogniser is still armed here from the first release. Letting go at (10, 10), outside
    // the band, is what disarms it.
    EXPECT_EQ(r.Passo(Punto({'u', 10, 10}), 1080, 2400, 7), EsitoSwipe::Rilasciato);
    EXPECT_FALSE(r.attiva);
}

} // namespace
} // namespace nubio
