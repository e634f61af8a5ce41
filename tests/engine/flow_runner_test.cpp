// Flow scripts: parsing, a passing and a failing script on the demo scene, patience with slow screens.

#include "app_harness.h"

#include <gtest/gtest.h>

#include "engine/flow_runner.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

using namespace nubio;

// Follows flow scripts from text to outcome: parse_flow turns lines into commands,
// expand_flow_variables fills in names within the script text, and run_flow_text carries a script
// out through the harness's driver. The parsing tests look mostly at the fields of the commands,
// whose meaning depends on the verb. The running tests use the demo scene or objects of their own,
// and judge by the result's ok, line and message, by texts on screen, or by small components that
// record the pointer frame by frame. A run stops at its first failing command, so the lines after
// it leave no trace.
TEST(FlowParse, VerbsCommentsAndRestOfLineText) {
    auto r = parse_flow(
        "# comment\n\ntap Canvas/Pulsante Due\ntype Campo  nome e cognome \nkey escape\nwait 0.5\n"
        "frames 3\nexpect-text Etichetta Tocchi: 2\nexpect-scene Galleria\r\nscreenshot /tmp/x.png");
    ASSERT_TRUE(r) << r.error();
    ASSERT_EQ(r->size(), 8u);
    EXPECT_EQ((*r)[0].path, "Canvas/Pulsante Due") << "a tap path is the rest of the line";
    EXPECT_EQ((*r)[0].line, 3);
    EXPECT_EQ((*r)[1].path, "Campo");
    // Only the first word after "type" is the path. Spaces around the text are dropped and those
    // within it kept.
    EXPECT_EQ((*r)[1].text, "nome e cognome");
    EXPECT_DOUBLE_EQ((*r)[3].number, 0.5);
    EXPECT_EQ((*r)[5].text, "Tocchi: 2");
    // The script ends this line with \r\n, and the \r must not become part of the scene's name.
    EXPECT_EQ((*r)[6].text, "Galleria");
}

TEST(FlowParse, ExpectedTextsSpanLinesThroughEscapes) {
    // In the script itself "\\n" is a backslash and an n, and "\\\\n" two backslashes and an n.
    // The expecting and waiting verbs turn the first into a line break and the second into one
    // backslash and an n, while "type" leaves the characters alone.
    auto r = parse_flow("expect-text PopUp/Messaggio Esercizi corretti: 1/2\\nOnset medio: 0ms\n"
                        "wait-text Nota a\\\\nb\ntype Campo a\\nb");
    ASSERT_TRUE(r) << r.error();
    ASSERT_EQ(r->size(), 3u);
    EXPECT_EQ((*r)[0].text, "Esercizi corretti: 1/2\nOnset medio: 0ms");
    EXPECT_EQ((*r)[1].text, "a\\nb") << "an escaped backslash stays one backslash";
    EXPECT_EQ((*r)[2].text, "a\\nb") << "typed text is typed as written";
}

TEST(FlowParse, KeysOfTheKeyboard) {
    auto r = parse_flow("key escape\nkey return\nkey tab\nkey shift-tab\nkey ctrl-a\n");
    ASSERT_TRUE(r) << r.error();
    std::vector<Key> keys;
    for (const auto& c : *r)
        keys.push_back(c.key);
    EXPECT_EQ(keys, (std::vector<Key>{Key::Escape, Key::Return, Key::Tab, Key::BackTab, Key::SelectAll}));
}

TEST(FlowParse, ErrorsNameTheLine) {
    for (const char* bad :
         {"tap", "wait soon", "frames 1.5", "key enter", "salta X", "expect-visible", "wait -1"}) {
        auto r = parse_flow(std::string("# ok\n") + bad);
        ASSERT_FALSE(r) << bad;
        EXPECT_NE(r.error().find("line 2"), std::string::npos) << r.error();
    }
}

namespace {
// Starts the harness in the demo scene, which holds the buttons, counter and grid that the scripts
// below name.
HarnessOptions galleria() {
    HarnessOptions o;
    o.first_scene = "Galleria";
    return o;
}
} // namespace

TEST(FlowRun, PassingScriptOnTheDemoScene) {
    AppHarness h(galleria());
    auto r = run_flow_text(h.driver(),
                           "tap PulsanteConferma\nexpect-text ContatoreTocchi Tocchi: 1\n"
                           "tap PulsanteApri\nexpect-visible PannelloAnimato\nexpect-scene Galleria\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST(FlowRun, FailingExpectationReportsLineAndWhatWasFound) {
    AppHarness h(galleria());
    auto r = run_flow_text(
        h.driver(), "tap PulsanteConferma\n\nexpect-text ContatoreTocchi Tocchi: 9\ntap PulsanteConferma\n",
        0.2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 3);
    EXPECT_NE(r.message.find("Tocchi: 1"), std::string::npos) << r.message;
    // The tap on the fourth line would have made it 2.
    EXPECT_EQ(h.text("ContatoreTocchi"), "Tocchi: 1") << "the run stops at the failing line";
}

TEST(FlowRun, MissingObjectsAndScreenshotsFailCleanly) {
    AppHarness h(galleria());
    auto r = run_flow_text(h.driver(), "tap NonEsiste\n", 0.1);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("NonEsiste"), std::string::npos);
    // The verb parses, so the failure comes from running it and is reported in the message.
    r = run_flow_text(h.driver(), "screenshot /tmp/nubio-null.png\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not available yet"), std::string::npos) << r.message;
}

TEST(FlowParse, RealTimeWaitsTakeAnOptionalLimit) {
    // The limit is a number after the scene or path. The text of "wait-text" is the rest of its
    // line, comma included.
    auto r =
        parse_flow("wait-scene Interfaccia 20\nwait-visible Canvas/Popup\nwait-text Stato Fatto, grazie\n");
    ASSERT_TRUE(r) << r.error();
    ASSERT_EQ(r->size(), 3u);
    EXPECT_EQ((*r)[0].text, "Interfaccia");
    EXPECT_DOUBLE_EQ((*r)[0].number, 20);
    EXPECT_EQ((*r)[1].path, "Canvas/Popup");
    EXPECT_DOUBLE_EQ((*r)[1].number, 15) << "the default limit";
    EXPECT_EQ((*r)[2].text, "Fatto, grazie");
    // A scene without a name, a limit that is no number, a limit of 0, and a text wait with
    // neither path nor text.
    for (const char* bad : {"wait-scene", "wait-scene A presto", "wait-visible X 0", "wait-text"}) {
        auto b = parse_flow(bad);
        EXPECT_FALSE(b) << bad;
    }
}

TEST(FlowVariables, ExpandFromTheLookupAndNameTheLineOfAMissingOne) {
    // Returns null for an unknown name, which the expansion must report as an error and not
    // replace with nothing.
    auto lookup = [](const std::string& name) -> const char* {
        return name == "EMAIL" ? "maestra@scuola.it" : nullptr;
    };
    // Only "${" opens a variable, so "$5" and "{EMAIL}" pass through unchanged. The closing brace
    // has to be on the same line: in the last case it is on the next one, and the error names the
    // line of the opening.
    struct Case {
        const char* script;
        const char* expanded; // null: an error naming line 2
    } cases[] = {
        {"type a ${EMAIL}\ntype b ${EMAIL}x", "type a maestra@scuola.it\ntype b maestra@scuola.itx"},
        {"tap costo $5\ntap {EMAIL}", "tap costo $5\ntap {EMAIL}"},
        {"# ok\ntype a ${PASSWORD}", nullptr},
        {"# ok\ntype a ${EMAIL\n}", nullptr},
    };
    for (const Case& c : cases) {
        auto r = expand_flow_variables(c.script, lookup);
        if (c.expanded) {
            ASSERT_TRUE(r) << c.script << ": " << r.error();
            EXPECT_EQ(*r, c.expanded);
        } else {
            ASSERT_FALSE(r) << c.script;
            EXPECT_NE(r.error().find("line 2"), std::string::npos) << r.error();
        }
    }
}

TEST(FlowRun, RealTimeWaitsHoldAtOnceOrTimeOut) {
    AppHarness h(galleria());
    auto r = run_flow_text(h.driver(), "wait-scene Galleria 1\ntap PulsanteConferma\n"
                                       "wait-text ContatoreTocchi Tocchi: 1\n");
    EXPECT_TRUE(r.ok) << r.message;
    // The last wait names an object that does not exist, which counts as hidden, so it holds
    // within its 0.05 s.
    r = run_flow_text(h.driver(),
                      "tap PulsanteApri\nwait-visible PannelloAnimato 2\nwait 0.6\ntap PulsanteChiudi\n"
                      "wait-hidden PannelloAnimato 2\nwait-hidden NonEsiste 0.05\n");
    EXPECT_TRUE(r.ok) << r.message;
    // The scene is still the demo scene, so the limit runs out, and the message has to name the
    // scene that was found.
    r = run_flow_text(h.driver(), "wait-scene Interfaccia 0.05\n");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("timed out"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Galleria"), std::string::npos) << "says what it found: " << r.message;
}

TEST(FlowParse, DragsToObjectsOrPointsAndHoldsForSeconds) {
    // Spaces around the arrow and the comma are optional. A target is a point only when it is two
    // numbers with a comma between them, and "in" gives a time only when a number follows;
    // otherwise both stay part of the name.
    auto r =
        parse_flow("drag Caramella 3 -> Bambino\ndrag Pezzo->  960 , 540\nhold Più 1.25\n"
                   "drag Cella 1 -> Item 2: Terza\ndrag Pezzo -> Sacchetto in 1.5\ndrag Pezzo -> 10,20 in 2\n"
                   "drag Pezzo -> Sacchetto in alto\n");
    ASSERT_TRUE(r) << r.error();
    ASSERT_EQ(r->size(), 7u);
    EXPECT_EQ((*r)[0].path, "Caramella 3");
    EXPECT_EQ((*r)[0].text, "Bambino");
    EXPECT_FALSE((*r)[0].to_point);
    EXPECT_EQ((*r)[1].path, "Pezzo");
    EXPECT_TRUE((*r)[1].to_point);
    EXPECT_DOUBLE_EQ((*r)[1].x, 960);
    EXPECT_DOUBLE_EQ((*r)[1].y, 540);
    EXPECT_EQ((*r)[2].path, "Più");
    EXPECT_DOUBLE_EQ((*r)[2].number, 1.25);
    EXPECT_EQ((*r)[3].text, "Item 2: Terza") << "a name with a colon and digits is still a path";
    EXPECT_FALSE((*r)[3].to_point);
    EXPECT_DOUBLE_EQ((*r)[3].number, 0) << "a quick drag unless a time is given";
    EXPECT_EQ((*r)[4].text, "Sacchetto");
    EXPECT_DOUBLE_EQ((*r)[4].number, 1.5);
    EXPECT_TRUE((*r)[5].to_point);
    EXPECT_DOUBLE_EQ((*r)[5].y, 20);
    EXPECT_DOUBLE_EQ((*r)[5].number, 2);
    EXPECT_EQ((*r)[6].text, "Sacchetto in alto") << "without a number after it, \"in\" is part of the name";
    // Either end of the drag missing, a negative time, and holds that lack a time, have a word in
    // its place, or have a time but no name.
    for (const char* bad :
         {"drag A", "drag -> B", "drag A ->", "drag A -> B in -1", "hold Più", "hold Più lungo", "hold 2"}) {
        auto b = parse_flow(bad);
        EXPECT_FALSE(b) << bad;
    }
}

TEST(FlowParse, ADragMayStartAtAPointOfTheCanvas) {
    // Spaces after the comma are allowed here too. "Pezzo 3" ends in a digit but has no comma, so
    // it stays a name.
    auto r = parse_flow("drag 60,1060 -> 1880,1060\ndrag 60, 1060 -> Bersaglio\ndrag Pezzo 3 -> 10,20\n");
    ASSERT_TRUE(r) << r.error();
    EXPECT_TRUE((*r)[0].from_point);
    EXPECT_DOUBLE_EQ((*r)[0].from_x, 60);
    EXPECT_DOUBLE_EQ((*r)[0].from_y, 1060);
    EXPECT_TRUE((*r)[0].to_point);
    EXPECT_DOUBLE_EQ((*r)[0].x, 1880);
    EXPECT_TRUE((*r)[1].from_point);
    EXPECT_FALSE((*r)[1].to_point);
    EXPECT_FALSE((*r)[2].from_point) << "a name is no point";
    AppHarness h;
    // Such a line parses, as the second command above shows, and is refused only when it runs.
    auto verso = run_flow_text(h.driver(), "drag 60,1060 -> Bersaglio\n");
    EXPECT_FALSE(verso.ok) << "from a point, the drag goes to a point";
}

TEST(FlowRun, ADragFromAPointPressesThereMovesRightwardsAndReleasesAtTheEnd) {
    AppHarness h;
    struct Traccia : Component {
        std::vector<Vec2> punti;
        bool giù = false, su = false;
        void update(double) override {
            const Input& in = engine().input();
            // A press and a release are each reported for a single frame, so both are latched for
            // the checks after the run.
            giù = giù || in.pointer_down();
            su = su || in.pointer_up();
            // The frames of the press and the release are recorded too, so the first and last
            // points are where the finger went down and came up.
            if (in.pointer_held() || in.pointer_down() || in.pointer_up())
                punti.push_back(engine().screen_to_canvas(in.pointer_position()));
        }
    };
    auto* t = h.engine().create_object("Traccia")->add<Traccia>();
    auto r = run_flow_text(h.driver(), "drag 60,1060 -> 1880,1060\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(t->giù);
    EXPECT_TRUE(t->su);
    // At least eight points show that the pointer travelled across and did not jump from start to
    // end.
    ASSERT_GE(t->punti.size(), 8u);
    EXPECT_NEAR(t->punti.front().x, 60, 1);
    EXPECT_NEAR(t->punti.back().x, 1880, 1);
    for (std::size_t i = 1; i < t->punti.size(); ++i)
        EXPECT_GE(t->punti[i].x, t->punti[i - 1].x) << "never leftwards";
}

TEST(FlowRun, ATapOutOfReachFailsNamingTheObjectUntilAFingerDragBringsItIntoView) {
    AppHarness h(galleria());
    auto refused = run_flow_text(h.driver(), "tap Cella 1\ntap Cella 30\n", 0.2);
    ASSERT_FALSE(refused.ok);
    EXPECT_EQ(refused.line, 2);
    EXPECT_NE(refused.message.find("tap Cella 30: 'Cella 30' is clipped away"), std::string::npos)
        << refused.message;
    EXPECT_EQ(h.text("CellaScelta"), "Cella scelta: 1");
    // With y growing upwards both drags push the grid's rows up, which brings the later cells into
    // view. The target at 2000 lies above the 1080 units of the canvas, and the drag is still
    // carried out.
    auto r = run_flow_text(h.driver(), "drag Griglia -> 960,2000\ndrag Griglia -> 960,2000\n"
                                       "tap Cella 30\nexpect-text CellaScelta Cella scelta: 30\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST(FlowRun, WheelStepsOverAListBringAClippedEntryIntoView) {
    auto parsed = parse_flow("scroll Dropdown List/Content -3.5\n");
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ((*parsed)[0].path, "Dropdown List/Content");
    EXPECT_DOUBLE_EQ((*parsed)[0].number, -3.5);
    for (const char* bad : {"scroll", "scroll Griglia", "scroll Griglia giù"})
        EXPECT_FALSE(parse_flow(bad)) << bad;

    AppHarness h(galleria());
    // Negative steps go towards the later cells and positive ones back to the first. The taps
    // prove it, since a clipped cell would refuse them.
    auto r = run_flow_text(h.driver(),
                           "scroll Griglia -40\ntap Cella 30\nexpect-text CellaScelta Cella scelta: 30\n"
                           "scroll Griglia 40\ntap Cella 1\nexpect-text CellaScelta Cella scelta: 1\n");
    EXPECT_TRUE(r.ok) << r.message;
}

namespace {
// Remembers how long the pointer was held on it, and where a world piece was dragged.
struct Pressione : Component, PointerHandler {
    // Clock time of the latest press, -1 before there is one.
    double giù = -1;
    // Length of the latest hold in seconds. It stays -1 without a release, so a hold that never
    // reached the button fails the check.
    double tenuta = -1;
    void handle_pointer_down(const PointerEvent&) override { giù = engine().clock().now(); }
    void handle_pointer_up(const PointerEvent&) override { tenuta = engine().clock().now() - giù; }
};
struct Trascinato : Component {
    int trascinamenti = 0;
    void on_pointer_drag() override {
        ++trascinamenti;
        Vec2 p = engine().input().pointer_position();
        Vec3 w = Camera::main(engine())->screen_to_world(p, engine().screen_size());
        // Keeps the piece in the plane z = 0, whatever depth the camera's conversion gives.
        object()->transform().position = {w.x, w.y, 0};
    }
};
} // namespace

TEST(FlowRun, HoldKeepsThePressForItsTimeAndDragMovesAWorldPieceAsAFingerWould) {
    AppHarness h;
    Object* canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
    Object* piu = make_button(*canvas, "Più", RectTransform::at({0, 0}, {100, 100}, {120, 120}, {0, 0}), "+");
    auto* pressione = piu->add<Pressione>();
    // Trascinato uses Camera::main without a null check, so a camera must exist before the first
    // drag.
    h.engine().create_object("Camera")->add<Camera>();
    Object* pezzo = h.engine().create_object("Pezzo");
    pezzo->add<Collider>();
    auto* trascinato = pezzo->add<Trascinato>();
    Object* meta = h.engine().create_object("Sacchetto");
    meta->transform().position = {5, -3, 0};

    auto r = run_flow_text(h.driver(), "hold Più 0.75\ndrag Pezzo -> Sacchetto\n");
    ASSERT_TRUE(r.ok) << r.message;
    // Press and release fall on whole frames of 1/60 s, hence a tolerance of one and a half
    // frames.
    EXPECT_NEAR(pressione->tenuta, 0.75, 1.5 / 60) << "released after the held time";
    EXPECT_GT(trascinato->trascinamenti, 4) << "moved through the pointer, frame by frame";
    EXPECT_NEAR(pezzo->transform().position.x, 5, 1e-3);
    EXPECT_NEAR(pezzo->transform().position.y, -3, 1e-3);

    auto point = run_flow_text(h.driver(), "drag Pezzo -> 960,540\n");
    ASSERT_TRUE(point.ok) << point.message;
    EXPECT_NEAR(pezzo->transform().position.x, 0, 1e-3) << "the canvas centre is the world origin";
    EXPECT_NEAR(pezzo->transform().position.y, 0, 1e-3);

    // A slow drag moves steadily for the time asked: one move a frame.
    const double prima = h.engine().clock().now();
    // Cleared so that the count below covers the slow drag alone, without the moves of the two
    // quick ones.
    trascinato->trascinamenti = 0;
    auto lento = run_flow_text(h.driver(), "drag Pezzo -> Sacchetto in 1.5\n");
    ASSERT_TRUE(lento.ok) << lento.message;
    EXPECT_GE(h.engine().clock().now() - prima, 1.5);
    // 1.5 s at 60 frames a second are 90 frames, so one move a frame gives about 90; the bound
    // allows one fewer.
    EXPECT_GE(trascinato->trascinamenti, 89);
    EXPECT_NEAR(pezzo->transform().position.x, 5, 1e-3);
}

TEST(FlowParse, TapsAndWheelStepsAtAPointAndPinches) {
    auto r = parse_flow("tap 300,400\ntap Cella 1\nscroll 960, 540 -2\npinch 960,540 200 -> 500\n");
    ASSERT_TRUE(r) << r.error();
    EXPECT_TRUE((*r)[0].to_point);
    EXPECT_DOUBLE_EQ((*r)[0].y, 400);
    EXPECT_FALSE((*r)[1].to_point) << "a name is no point";
    EXPECT_TRUE((*r)[2].to_point);
    EXPECT_DOUBLE_EQ((*r)[2].number, -2);
    EXPECT_EQ((*r)[3].verb, FlowCommand::Verb::Pinch);
    // A pinch keeps its starting distance in from_x and its final distance in number.
    EXPECT_DOUBLE_EQ((*r)[3].from_x, 200);
    EXPECT_DOUBLE_EQ((*r)[3].number, 500);
    // A pinch needs a final distance, a point for its centre and a starting distance above 0.
    for (const char* sbagliata :
         {"pinch 960,540 200\n", "pinch Cella 200 -> 300\n", "pinch 960,540 0 -> 300\n"})
        EXPECT_FALSE(parse_flow(sbagliata)) << sbagliata;
}

TEST(FlowRun, APinchMovesTwoFingersApartAndAPointTapAndWheelLandThere) {
    AppHarness h;
    struct Traccia : Component {
        // -1 until two fingers are seen at once, so a pinch that never happened cannot pass for a
        // distance.
        float primaDistanza = -1, ultimaDistanza = -1;
        int tocchiMassimi = 0, pressioni = 0;
        Vec2 pressione, rotella;
        void update(double) override {
            const Input& in = engine().input();
            const auto& t = in.touches();
            tocchiMassimi = std::max(tocchiMassimi, static_cast<int>(t.size()));
            if (t.size() == 2) {
                // Touches are in screen pixels. They can be compared with the script's canvas
                // units because the harness's default window has one pixel to the unit.
                const float d = (t[0].position - t[1].position).length();
                // Only the first distance is kept, while the last is overwritten in each frame
                // with two touches.
                if (primaDistanza < 0)
                    primaDistanza = d;
                ultimaDistanza = d;
            }
            if (in.pointer_down()) {
                ++pressioni;
                // Overwritten by each press, so after the run it holds the tap's point and not the
                // pinch's.
                pressione = engine().screen_to_canvas(in.pointer_position());
            }
            // Summed over all frames, because wheel steps are reported only in the frame they
            // arrive in.
            rotella += in.wheel();
        }
    };
    auto* t = h.engine().create_object("Traccia")->add<Traccia>();
    auto r = run_flow_text(h.driver(), "pinch 960,540 200 -> 600\ntap 300,400\nscroll 500,500 -3\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(t->tocchiMassimi, 2);
    EXPECT_NEAR(t->primaDistanza, 200, 1);
    EXPECT_NEAR(t->ultimaDistanza, 600, 1);
    EXPECT_EQ(t->pressioni, 2) << "the pinch's first finger and the tap";
    EXPECT_NEAR(t->pressione.x, 300, 1);
    EXPECT_NEAR(t->pressione.y, 400, 1);
    EXPECT_EQ(t->rotella.y, -3);
    // The fingers lie side by side, each half the distance from the centre: 1900 + 100 = 2000 is
    // past the right edge at 1920.
    EXPECT_FALSE(run_flow_text(h.driver(), "pinch 1900,540 200 -> 600\n").ok) << "a finger off the screen";
}
