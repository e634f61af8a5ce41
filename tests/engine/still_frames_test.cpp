// A window whose state stands still: no layout pass, no draw list, and how long the loop may sleep. Every
// change a frame can make (a timed step, a click, an animation, a busy update, an end-of-frame step, a
// switched object, a new screen size) must reach the window at once: after each frame what the window
// shows is what a fresh layout and draw list give.

#include "engine_fixture.h"

#include "engine/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace nubio;
using nubio::testing::Probe;

namespace {

// A window: presents every list it is handed and keeps the last one.
struct Finestra : NullBackend {
    bool presents() const override { return true; }
    void present(const DrawList& list) override {
        ++liste;
        mostrata = list;
    }
    int liste = 0;
    std::optional<DrawList> mostrata;
};

// Moves its object one unit a frame for a number of frames, then only says it is idle.
struct Scorre : Component {
    int passi = 0;
    void update(double) override {
        if (passi <= 0) {
            idle_update();
            return;
        }
        --passi;
        object()->rect().anchored_position.x += 1;
    }
};

class StillFrames : public ::testing::Test {
  public:
    static constexpr double kDt = 1.0 / 60;
    Finestra finestra;
    NullAudioDevice audio;
    Engine engine{finestra, audio};
    Object* canvas = make_panel(engine.scene_root(), "Canvas", RectTransform::stretch());
    Object* etichetta =
        make_text(*canvas, "Etichetta", RectTransform::at({0.5f, 0.8f}, {0, 0}, {600, 80}), "Prima");
    Object* bottone =
        make_button(*canvas, "Bottone", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 100}), "Premi");
    Object* riquadro = make_image(*canvas, "Riquadro", RectTransform::at({0.2f, 0.2f}, {0, 0}, {100, 100}));

    Text& testo() { return *etichetta->get<Text>(); }

    // One frame, then the window must show what the current state looks like, or (a step at the end of the
    // frame changed it after the drawing) the loop must not sleep: the next frame draws it.
    void frame(double dt = kDt, bool strict = false) {
        engine.step(dt);
        ASSERT_TRUE(finestra.mostrata.has_value());
        const DrawList shown = *finestra.mostrata;
        engine.rebuild_layout();
        if (shown == engine.build_draw_list())
            return;
        EXPECT_FALSE(strict) << "frame " << engine.clock().frame() << " shows a stale state";
        EXPECT_EQ(engine.idle_seconds(), 0) << "frame " << engine.clock().frame() << " shows a stale state";
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Frames until the window has stopped building draw lists; it then shows the current state.
    void settle() {
        frames(3);
        frame(kDt, true);
    }
};

TEST_F(StillFrames, AStillScreenBuildsNoDrawListAndTheChangeCounterStandsStill) {
    settle();
    const int liste = finestra.liste;
    const auto changes = engine.change_count();
    frames(30);
    EXPECT_EQ(finestra.liste, liste);
    EXPECT_EQ(engine.change_count(), changes);
    EXPECT_EQ(engine.idle_seconds(), std::numeric_limits<double>::infinity()) << "nothing is due";
}

TEST_F(StillFrames, EveryKindOfChangeReachesTheWindowAtTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(StillFrames&)> make;      // sets the change up (outside a frame)
        int frames;                                  // frames to run while it happens
        std::function<void(StillFrames&)> then = {}; // after the first of them
    };
    const Case cases[] = {
        {"a timed step",
         [](StillFrames& t) {
             struct Passo : Component {};
             auto* owner = t.canvas->add<Passo>();
             Text* txt = &t.testo();
             owner->start_sequence([](Text* txt) -> Task {
                 co_await wait_seconds(0.5);
                 txt->text = "Dopo mezzo secondo";
             }(txt));
         },
         45},
        {"an end-of-frame step",
         [](StillFrames& t) {
             struct Passo : Component {};
             auto* owner = t.canvas->add<Passo>();
             Text* txt = &t.testo();
             owner->start_sequence([](Text* txt) -> Task {
                 co_await wait_seconds(0.2);
                 co_await wait_end_of_frame();
                 txt->text = "Alla fine del frame";
             }(txt));
         },
         20},
        {"a click",
         [](StillFrames& t) {
             Image* img = t.riquadro->get<Image>();
             t.bottone->get<Button>()->on_click.add([img] { img->color = {1, 0, 0, 1}; });
             t.finestra.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerDown, {960, 540}));
         },
         2,
         [](StillFrames& t) {
             t.finestra.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerUp, {960, 540}));
         }},
        {"an animation",
         [](StillFrames& t) {
             auto clip = std::make_shared<AnimationClip>();
             clip->name = "Sfuma";
             clip->add_track("", TrackProperty::ColorA, {{0, 1}, {0.3, 0.2}});
             auto* anim = t.riquadro->add<Animation>();
             anim->add_clip(clip);
             anim->play();
         },
         30},
        {"a busy update", [](StillFrames& t) { t.riquadro->add<Scorre>()->passi = 10; }, 15},
        {"an object switched off between frames", [](StillFrames& t) { t.riquadro->set_active(false); }, 1},
        {"an object made between frames",
         [](StillFrames& t) {
             make_image(*t.canvas, "Nuovo", RectTransform::at({0.7f, 0.7f}, {0, 0}, {50, 50}));
         },
         1},
        {"a new screen size",
         [](StillFrames& t) {
             t.finestra.set_screen_size({1280, 720});
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settle();
        const DrawList before = *finestra.mostrata;
        c.make(*this);
        for (int i = 0; i < c.frames; ++i) {
            frame();
            if (i == 0 && c.then)
                c.then(*this);
        }
        settle();
        EXPECT_NE(*finestra.mostrata, before) << "the change never reached the window";
        riquadro->set_active(true);
        frames(2);
    }
}

TEST_F(StillFrames, AnUpdateThatSaysItIsIdleLetsTheWindowRestAndABusyOneKeepsItDrawing) {
    auto* scorre = riquadro->add<Scorre>();
    settle();
    int liste = finestra.liste;
    frames(10);
    EXPECT_EQ(finestra.liste, liste) << "an idle update";
    auto* sonda = riquadro->add<Probe>(); // its update never says it is idle
    frames(10);
    EXPECT_EQ(finestra.liste, liste + 10) << "a busy update draws every frame";
    EXPECT_EQ(engine.idle_seconds(), 0);
    sonda->enabled = false;
    scorre->passi = 3;
    frames(6);
    EXPECT_EQ(finestra.liste, liste + 10 + 4) << "three moves and one frame to settle";
}

TEST_F(StillFrames, TheLoopMaySleepUntilTheNextTimedStepButNotWhileSomethingIsPolled) {
    struct Passi : Component {};
    auto* owner = canvas->add<Passi>();
    settle();
    owner->start_sequence([]() -> Task { co_await wait_seconds(2); }());
    frames(2);
    EXPECT_NEAR(engine.idle_seconds(), 2 - 2 * kDt, 1e-6);
    // A long frame (the loop slept) brings the step due.
    frame(1.9);
    EXPECT_NEAR(engine.idle_seconds(), 2 - 1.9 - 2 * kDt, 1e-6);
    bool pronto = false;
    owner->start_sequence(
        [](bool* pronto) -> Task { co_await wait_until([pronto] { return *pronto; }); }(&pronto));
    frames(3);
    EXPECT_EQ(engine.idle_seconds(), 0) << "a condition is checked every frame";
    pronto = true;
    frames(6);
    EXPECT_EQ(engine.idle_seconds(), std::numeric_limits<double>::infinity());
}

// Plays like a video: idle between its frames, but its next frame is due soon.
struct Attende : Component {
    double fra = 0;
    void update(double) override { idle_update(fra); }
};

TEST_F(StillFrames, AnIdleUpdateWithItsNextWorkDueShortensTheSleepButDrawsNothing) {
    auto* attende = riquadro->add<Attende>();
    settle();
    const int liste = finestra.liste;
    for (double fra : {0.0, 0.3, 5.0}) {
        attende->fra = fra;
        frames(3);
        EXPECT_DOUBLE_EQ(engine.idle_seconds(), fra);
    }
    EXPECT_EQ(finestra.liste, liste);
}

TEST_F(StillFrames, AHeldPointerKeepsTheLoopAwake) {
    settle();
    finestra.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerDown, {100, 100}));
    frames(5);
    EXPECT_EQ(engine.idle_seconds(), 0);
    finestra.queue_event(InputEvent::pointer_event(InputEvent::Type::PointerUp, {100, 100}));
    settle();
    EXPECT_GT(engine.idle_seconds(), 1);
}

// Headless, nothing is skipped: the harness reads and taps what the layout of every frame places, whatever
// changed the state.
TEST(StillFramesHeadless, EveryFrameIsLaidOutEvenWhenNoWatchedChangeHappened) {
    NullBackend backend;
    NullAudioDevice audio;
    Engine engine(backend, audio);
    Object* colonna =
        make_panel(engine.scene_root(), "Colonna", RectTransform::at({0.5f, 0.5f}, {0, 0}, {400, 800}));
    colonna->add<VerticalLayout>();
    Object* primo = make_image(*colonna, "Primo", RectTransform::at({0.5f, 1}, {0, 0}, {400, 100}));
    Object* secondo = make_image(*colonna, "Secondo", RectTransform::at({0.5f, 1}, {0, 0}, {400, 100}));
    for (int i = 0; i < 5; ++i)
        engine.step(1.0 / 60);
    const float prima = secondo->world_rect().y;
    primo->rect().size_delta.y += 50; // a field written directly, as a test or a controller may
    engine.step(1.0 / 60);
    EXPECT_FLOAT_EQ(secondo->world_rect().y, prima - 50);
}

} // namespace
