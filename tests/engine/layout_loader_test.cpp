// Layouts as JSON data give the same tree as the C++ builder; bad layouts fail cleanly.

#include "engine_fixture.h"

#include "engine/layout_loader.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_builder.h"

using namespace nubio;
using nubio::testing::EngineTest;

namespace {
// Toggle "Si" names its group by the object that carries it, "Gruppo", which is also its parent.
// Conferma, Gruppo, Si and Elenco give no position, which has to come out the same as the {0, 0}
// passed to RectTransform::at in the builder version. Cella has no rect at all and matches a
// default RectTransform.
const char* kLayout = R"({"objects": [
  {"name": "Canvas", "rect": {"stretch": true}, "children": [
    {"name": "Titolo", "kind": "text", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [800, 80]},
     "text": "<b>Ciao</b>", "font_size": 48},
    {"name": "Conferma", "kind": "button", "rect": {"anchor": [0.5, 0.5], "size": [300, 90]}, "label": "Conferma"},
    {"name": "Gruppo", "kind": "panel", "rect": {"anchor": [0, 0], "size": [400, 200]},
     "components": [{"type": "toggle_group"}],
     "children": [{"name": "Si", "kind": "toggle", "rect": {"anchor": [0, 1], "size": [300, 60]}, "label": "Sì", "is_on": true, "group": "Gruppo"}]},
    {"name": "Elenco", "kind": "scroll", "layout": "grid", "rect": {"anchor": [1, 0], "size": [500, 400]},
     "children": [{"name": "Cella", "kind": "button", "label": "1"}]},
    {"name": "Nascosto", "kind": "image", "active": false, "rect": {"stretch": true}, "color": "#00000066"}
  ]}]})";
} // namespace

// Both trees are built in one engine under roots with different names, then compared as text dumps
// taken from their Canvas objects down, so the root names never enter the comparison.
TEST_F(EngineTest, JsonLayoutAndBuilderGiveTheSameTree) {
    Object* json_root = engine.create_object("DaJson");
    // The result is asserted before it is dereferenced, since a failed load holds an error text
    // and no object.
    auto loaded = load_layout_json(*json_root, kLayout);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ((*loaded)->name(), "Canvas");

    Object* code_root = engine.create_object("DaCodice");
    UiBuilder ui(*code_root);
    ui.panel("Canvas", RectTransform::stretch()).children([](UiBuilder& c) {
        c.text("Titolo", RectTransform::at({0.5f, 1}, {0, -20}, {800, 80}, {0.5f, 1}), "<b>Ciao</b>", 48);
        c.button("Conferma", RectTransform::at({0.5f, 0.5f}, {0, 0}, {300, 90}), "Conferma");
        c.panel("Gruppo", RectTransform::at({0, 0}, {0, 0}, {400, 200})).with([](Object& g) {
            g.add<ToggleGroup>();
        });
        // The panel is kept as a pointer because a second builder adds the toggle under it and the
        // callback reads its ToggleGroup. The group therefore has to be added to the panel before
        // this point.
        Object* gruppo = c.last();
        UiBuilder(*gruppo)
            .toggle("Si", RectTransform::at({0, 1}, {0, 0}, {300, 60}), "Sì", true)
            .with([gruppo](Object& t) { t.get<Toggle>()->set_group(gruppo->get<ToggleGroup>()); });
        c.scroll("Elenco", RectTransform::at({1, 0}, {0, 0}, {500, 400}), "grid")
            .children([](UiBuilder& cells) { cells.button("Cella", RectTransform{}, "1"); });
        // Alpha 66 in hex is 102 of 255, or 0.4. The dereference relies on the colour text being
        // well formed.
        c.image("Nascosto", RectTransform::stretch(), {}, *Color::from_hex("#00000066")).active(false);
    });
    std::string a = dump_tree(*json_root->child(0));
    std::string b = dump_tree(*code_root->child(0));
    EXPECT_EQ(a, b);
    // Equal dumps would also result if both trees lacked the group link, so the toggle's state is
    // looked for by name. The path below does the same for Viewport and Content, which the scroll
    // kind puts between Elenco and its cells although the JSON does not list them.
    EXPECT_NE(a.find("Toggle(on grouped)"), std::string::npos) << a;
    EXPECT_NE(engine.find("DaJson/Canvas/Elenco/Viewport/Content/Cella"), nullptr);
}

// Each reason is a fragment looked for inside the error text, so the wording around it may change
// without breaking the table.
TEST_F(EngineTest, BadLayoutsFailWithTheirReasonAndLeaveNothingActive) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"objects": {}})", "expected"},
        {R"({"objects": [{"kind": "button"}]})", "needs a \"name\""},
        {R"({"objects": [{"name": "A", "kind": "ruota"}]})", "unknown \"kind\""},
        {R"({"objects": [{"name": "A", "rect": {"size": [1]}}]})", "\"size\" must be [x, y]"},
        {R"({"objects": [{"name": "A", "kind": "text", "font_size": "grande"}]})", "wrong type"},
        {R"({"objects": [{"name": "A", "kind": "toggle", "group": "Manca"}]})",
         "no object with a toggle group"},
        {R"({"objects": [{"name": "A", "clips": ["NonEsiste"]}]})", "cannot open asset"},
        {R"({"objects": [{"name": "A", "kind": "image", "color": "rosso"}]})", "colour"},
    };
    for (auto& c : cases) {
        Object* root = engine.create_object("Root");
        auto r = load_layout_json(*root, c.json);
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << r.error();
        // A failed load may leave half-built objects under the root. None may be active, and a
        // root with no children passes too.
        for (std::size_t i = 0; i < root->child_count(); ++i)
            EXPECT_FALSE(root->child(i)->active_self());
        // Destruction waits for the end of a frame, so one frame is run to clear this Root before
        // the next case makes its own.
        engine.destroy(root);
        frames(1);
    }
}

// The second load climbs out to a name under clips and has to fail; the test does not pin the
// reason.
TEST_F(EngineTest, DemoLayoutAssetLoads) {
    auto r = load_layout_asset(engine.scene_root(), "Galleria");
    ASSERT_TRUE(r) << r.error();
    EXPECT_NE(engine.find("Canvas/RiquadroGriglia/Griglia/Viewport/Content/Cella"), nullptr);
    EXPECT_FALSE(load_layout_asset(engine.scene_root(), "../clips/Galleria/ApriPannello"));
}
