// The turn of a card about its vertical axis and its slide, frame by frame at the app's 60 frames a second:
// a back turns 5° a frame and stands edge-on after 18 frames, a face eases up from edge-on and snaps upright
// below 1° (either side), a slide closes a fraction of the way each frame and ends within 0.01; the world
// angle adds the turns of the card's ancestors, so a face under a turned-over back can be stood upright in
// the world.
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/render/null_backend.h"
#include "shell/esercizio/giro_carta.h"

#include <gtest/gtest.h>

namespace nubio::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(GiroCarta, ABackTurnsFiveDegreesAFrameUntilEdgeOn) {
    float a = 0;
    int frames = 0;
    while (a < giro_carta::kDiTaglio) {
        a = giro_carta::PassoFisso(a);
        ++frames;
    }
    EXPECT_EQ(frames, 18) << "0.3 s at 60 frames a second";
    EXPECT_EQ(a, 90.0f) << "it stops exactly edge-on";
    EXPECT_EQ(giro_carta::PassoFisso(88), 90.0f) << "never past the angle";
}

TEST(GiroCarta, AFaceEasesUpAndSnapsUprightBelowOneDegree) {
    struct Caso {
        float da;
        double dt;
        int frames; // until upright
    };
    // From edge-on the angle shrinks by a sixth a frame: below 1° after 25 frames. A card a little past
    // upright (350°) turns back the short way; a whole frame's fraction (dt of 0.1 s or more) lands at once.
    const Caso casi[] = {{90, kFrame, 25}, {350, kFrame, 13}, {0.5f, kFrame, 1}, {90, 0.1, 1}, {45, 0.2, 1}};
    for (const Caso& c : casi) {
        float a = c.da;
        int frames = 0;
        while (a != 0 && frames < 1000) {
            const float prima = a;
            a = giro_carta::PassoRaddrizza(a, c.dt);
            ++frames;
            if (a != 0) {
                const float p = prima > 180 ? 360 - prima : prima;
                const float q = a > 180 ? 360 - a : a;
                EXPECT_LT(q, p) << "every frame brings it nearer upright";
                EXPECT_GE(q, giro_carta::kSogliaDritta);
            }
        }
        EXPECT_EQ(frames, c.frames) << c.da << " at dt " << c.dt;
    }
}

TEST(GiroCarta, ASlideClosesAFractionEachFrameAndEndsWithinAHundredth) {
    const Vec2 verso{0, 0};
    Vec2 p{-6.3f, 0};
    int frames = 0;
    while (!giro_carta::Arrivato(p, verso)) {
        const Vec2 q = giro_carta::PassoScivola(p, verso, kFrame);
        EXPECT_NEAR((q - p).length(), p.length() / 6, 1e-4f) << "a sixth of the way left, each frame";
        p = q;
        ++frames;
    }
    EXPECT_EQ(frames, 36) << "0.6 s from the deck to the middle";
    EXPECT_LE(p.length(), giro_carta::kArrivo);
    EXPECT_EQ(giro_carta::PassoScivola({3, 4}, verso, 0.5), verso) << "a long frame goes all the way";
    EXPECT_EQ(giro_carta::PassoScivola({3, 4}, verso, 0), (Vec2{3, 4}));
}

TEST(GiroCarta, TheWorldAngleAddsTheAncestorsTurns) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine e{backend, audio};
    Object* dorso = e.create_object("Dorso");
    Object* faccia = e.create_object("Faccia", dorso);
    dorso->transform().rotation.y = 90;
    EXPECT_EQ(giro_carta::AngoloVerticale(*faccia), 90.0f);
    // Stood upright in the world under a back that stays edge-on.
    giro_carta::ImpostaAngoloVerticale(*faccia, 0);
    EXPECT_EQ(faccia->transform().rotation.y, 270.0f);
    EXPECT_EQ(giro_carta::AngoloVerticale(*faccia), 0.0f);
    giro_carta::ImpostaAngoloVerticale(*faccia, 30);
    EXPECT_EQ(giro_carta::AngoloVerticale(*faccia), 30.0f);
    dorso->transform().rotation.y = -10;
    EXPECT_EQ(giro_carta::AngoloVerticale(*dorso), 350.0f) << "angles are kept in [0, 360)";
}

} // namespace
} // namespace nubio::testing
