// Scene loads, kept-alive objects, deferred destroy, templates and finding objects.

#include "engine_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

using namespace nubio;
using nubio::testing::EngineTest;
using nubio::testing::Probe;

namespace {
// Two small scenes that can be told apart by their objects: Uno holds Pannello with a child
// Figlio, Due holds Altro. The Probe on Pannello reports to destroyed, so a test can see when
// Uno's objects are really gone.
class SceneTest : public EngineTest {
  protected:
    int destroyed = 0;
    SceneTest() {
        // The builder runs when the scene is loaded and parents its objects to the root it is
        // given, which ties them to that scene's lifetime.
        engine.scenes().add("Uno", [this](Engine& e, Object& root) {
            Object* a = e.create_object("Pannello", &root);
            a->add<Probe>()->destroyed_flag = &destroyed;
            a->create_child("Figlio");
        });
        engine.scenes().add("Due", [](Engine& e, Object& root) { e.create_object("Altro", &root); });
    }
};
} // namespace

TEST_F(SceneTest, LoadingDestroysTheSceneButNotKeptObjects) {
    ASSERT_TRUE(engine.load_scene("Uno"));
    Object* kept = engine.create_object("JsonParametri");
    kept->add<Probe>();
    // Marks an object made after the load to survive the switch. The later comparison is by
    // pointer, so the same object must remain and not a rebuilt one.
    engine.keep_alive(kept);
    frames(1);
    ASSERT_TRUE(engine.load_scene("Due"));
    EXPECT_EQ(destroyed, 1) << "outside a frame the switch happens at once";
    EXPECT_EQ(engine.find("Pannello"), nullptr);
    EXPECT_NE(engine.find("Altro"), nullptr);
    EXPECT_EQ(engine.find("JsonParametri"), kept);
    EXPECT_TRUE(kept->persistent());
    EXPECT_EQ(engine.scene_name(), "Due");
}

// The load is requested from inside an update, where destroying the scene at once would pull
// objects from under the running frame. The request has to wait, and the single frame below covers
// both the request and the switch.
TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEnd) {
    engine.load_scene("Uno");
    struct Loader : Component {
        bool fired = false;
        void update(double) override {
            // The flag limits this component to one request, however many updates it gets.
            if (!fired) {
                fired = true;
                engine().load_scene("Due");
                // The caller's objects are still there for the rest of this frame.
                EXPECT_NE(engine().find("Pannello"), nullptr);
            }
        }
    };
    engine.create_object("L")->add<Loader>();
    frames(1);
    EXPECT_EQ(engine.scene_name(), "Due");
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndChangesNothing) {
    engine.load_scene("Uno");
    frames(1);
    // A refused load is reported in the return value, false here and a null handle for the
    // asynchronous form. The two frames that follow give a wrongly queued switch time to show
    // itself.
    EXPECT_FALSE(engine.load_scene("Inesistente"));
    EXPECT_EQ(engine.load_scene_async("Inesistente"), nullptr);
    frames(2);
    EXPECT_EQ(engine.scene_name(), "Uno");
    EXPECT_NE(engine.find("Pannello"), nullptr);
    EXPECT_EQ(destroyed, 0);
}

TEST_F(SceneTest, AsyncLoadFinishesOnALaterFrame) {
    engine.load_scene("Uno");
    frames(1);
    // The handle lives in the test and is shared, because the Requester sits on Pannello and is
    // destroyed by the very switch it asks for; done() is still read afterwards.
    std::shared_ptr<SceneLoad> op;
    struct Requester : Component {
        std::shared_ptr<SceneLoad>* out;
        void update(double) override {
            // The handle also serves as the flag that the request was made, so a later update does
            // not ask again.
            if (!*out)
                *out = engine().load_scene_async("Due");
        }
    };
    engine.find("Pannello")->add<Requester>()->out = &op;
    frames(1);
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->done()) << "not in the frame that asked for it";
    EXPECT_EQ(engine.scene_name(), "Uno");
    EXPECT_GT(op->progress(), 0.f);
    frames(1);
    EXPECT_TRUE(op->done());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(engine.scene_name(), "Due");
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SceneTest, DestroyIsDeferredAndTakesTheChildren) {
    engine.load_scene("Uno");
    frames(1);
    Object* p = engine.find("Pannello");
    int child_destroyed = 0;
    p->find("Figlio")->add<Probe>()->destroyed_flag = &child_destroyed;
    // The child is queued before its parent, so it is due twice: by its own request and as part of
    // Pannello.
    engine.destroy(p->find("Figlio"));
    engine.destroy(p);
    EXPECT_EQ(engine.find("Pannello"), p) << "still there until the end of the frame";
    frames(1);
    EXPECT_EQ(engine.find("Pannello"), nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(child_destroyed, 1) << "once, even though both were queued";
}

// A bare name looks for active objects, and an object under an inactive parent does not count even
// if its own flag is set. Paths and find_any ignore activity. In tree order, parents before
// children, b comes ahead of the hidden B, so find_any gives b.
TEST_F(SceneTest, FindByNamePathAndActiveFlag) {
    Object* canvas = engine.create_object("Canvas");
    Object* a = canvas->create_child("A");
    Object* b = a->create_child("B");
    Object* hidden = canvas->create_child("B");
    hidden->set_active(false);
    canvas->set_as_first_sibling();
    EXPECT_EQ(engine.find("Canvas/A/B"), b);
    EXPECT_EQ(engine.find("A/B"), b) << "a path may start at any active object";
    EXPECT_EQ(engine.find("B"), b) << "a bare name finds the first active one";
    a->set_active(false);
    EXPECT_EQ(engine.find("B"), nullptr);
    EXPECT_EQ(engine.find_any("B"), b);
    EXPECT_EQ(engine.find("Canvas/A/B"), b) << "paths include inactive objects";
    EXPECT_EQ(b->path(), "Canvas/A/B");
}

// The order goes from a b c to c a b, then to c b a, because index 99 is clamped to the last
// place, 2. Asking for a child past the end gives null.
TEST_F(SceneTest, SiblingOrderMovesAndClamps) {
    Object* p = engine.create_object("P");
    Object* a = p->create_child("a");
    Object* b = p->create_child("b");
    Object* c = p->create_child("c");
    c->set_as_first_sibling();
    EXPECT_EQ(p->child(0), c);
    a->set_sibling_index(99);
    EXPECT_EQ(p->child(2), a);
    EXPECT_EQ(b->sibling_index(), 1);
    EXPECT_EQ(p->child(3), nullptr);
}

TEST_F(SceneTest, InstantiatedTemplateIsNamedCloneAndRelinked) {
    Object* tmpl = engine.create_object("Riga");
    tmpl->rect();
    tmpl->add<ToggleGroup>();
    Object* check = tmpl->create_child("Spunta");
    auto* t = tmpl->add<Toggle>();
    // These two links point at parts of the template itself, a child and a component on the same
    // object. A plain copy of the pointers would leave the clone driving the template's check mark
    // and group.
    t->graphic = check;
    t->set_group(tmpl->get<ToggleGroup>());
    int clicks = 0;
    tmpl->add<Button>()->on_click.add([&] { ++clicks; });
    tmpl->set_active(false);

    Object* copy = engine.instantiate(*tmpl);
    EXPECT_EQ(copy->name(), "Riga(Clone)");
    EXPECT_EQ(copy->parent(), tmpl->parent());
    EXPECT_FALSE(copy->active_self()) << "the template's flags come along";
    auto* ct = copy->get<Toggle>();
    ASSERT_NE(ct, nullptr);
    EXPECT_EQ(ct->graphic, copy->find("Spunta")) << "links inside the template point into the copy";
    EXPECT_EQ(ct->group(), copy->get<ToggleGroup>());
    copy->get<Button>()->click();
    EXPECT_EQ(clicks, 0) << "listeners are not copied";
}

// No start is spent while the object is inactive. On activation the first frame both starts and
// updates the component, so three frames give one start and three updates.
TEST_F(SceneTest, ComponentsStartOnceBeforeTheirFirstUpdateAndOnlyWhileActive) {
    Object* o = engine.create_object("O");
    auto* p = o->add<Probe>();
    o->set_active(false);
    frames(2);
    EXPECT_EQ(p->starts, 0);
    o->set_active(true);
    frames(3);
    EXPECT_EQ(p->starts, 1);
    EXPECT_EQ(p->updates, 3);
}

// A scene switched to during a frame is first shown once its components have started: a frame presented
// before would show it without what start() puts up (the main screen without its loading screen or lists).
TEST(SceneSwitch, ANewSceneIsFirstPresentedAfterItsComponentsHaveStarted) {
    // Reports that it presents, so the engine calls present(), which passes each shown frame to
    // the test. The callback must be set before the first step, as calling an empty std::function
    // throws.
    struct Finestra : NullBackend {
        std::function<void()> on_present;
        bool presents() const override { return true; }
        void present(const DrawList&) override { on_present(); }
    } backend;
    // The backend and the audio device are declared ahead of the engine that is given them, so
    // they are destroyed after it.
    NullAudioDevice audio;
    Engine engine(backend, audio);
    // Set by Due's builder at each load. It dangles once Due is left, so it may be read only while
    // Due is the current scene.
    Probe* sonda = nullptr;
    engine.scenes().add("Uno", [](Engine& e, Object& root) { e.create_object("Pannello", &root); });
    engine.scenes().add(
        "Due", [&sonda](Engine& e, Object& root) { sonda = e.create_object("Sonda", &root)->add<Probe>(); });
    std::vector<std::string> mostrati;
    backend.on_present = [&] {
        const bool due = engine.scene_name() == "Due";
        // The scene name is tested first, and the short circuit keeps sonda from being followed
        // while Uno is showing. A frame of Due shown too early would be recorded as "Due (not
        // started)".
        mostrati.push_back(engine.scene_name() + (due && sonda->starts == 0 ? " (not started)" : ""));
    };
    ASSERT_TRUE(engine.load_scene("Uno"));
    engine.step(1.0 / 60);
    engine.load_scene("Due"); // outside a frame: at once, and started by the next frame before it shows
    engine.step(1.0 / 60);
    struct Carica : Component {
        void update(double) override { engine().load_scene("Uno"); }
    };
    // Made while Due is loaded and not kept alive, so it goes away with Due. If it stayed, it
    // would ask for Uno again in each later frame.
    engine.create_object("Carica")->add<Carica>();
    engine.step(1.0 / 60); // switches back at the frame's end: not shown
    engine.step(1.0 / 60);
    auto attesa = engine.load_scene_async("Due");
    engine.step(1.0 / 60); // the asynchronous switch: not shown
    engine.step(1.0 / 60);
    EXPECT_TRUE(attesa->done());
    // Six steps give four shown frames: Uno, Due, none at the switch back, Uno, none at the
    // asynchronous switch, Due. The frame in which a scene is replaced is skipped, and the next
    // one starts the new components before it is presented.
    EXPECT_EQ(mostrati, (std::vector<std::string>{"Uno", "Due", "Uno", "Due"}));
}
