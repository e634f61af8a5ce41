/*
 * Turns layout JSON into a tree of engine objects under a given parent, and prints such a tree
 * back as text. load_layout_json parses the text and has one Loader walk the entries depth first;
 * each entry creates its object, then its components, then its children. Toggles that name a group
 * are queued during the walk and linked after it, once the objects exist. A rejected value throws
 * LoadError, which load_layout_json catches to destroy what it had added and return a failed
 * Result. dump_tree takes no part in loading and just reads the tree.
 */
#include "engine/layout_loader.h"

#include "engine/animation.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/widgets.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace nubio {

namespace {
using json = nlohmann::json;

// Carries an error from any depth of the walk up to load_layout_json, which turns it into a failed
// Result. It does not derive from std::exception, so a handler for that type would not catch it.
struct LoadError {
    std::string message;
};

// The where argument is the slash-joined path of object names, so a message reads like:
// menu/title: unknown "align" 'middle'. Being noreturn lets functions that return a value end in
// this call.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw LoadError{where + ": " + what};
}

// The key must exist: at() reports a missing one with the JSON library's own exception, not
// LoadError, so callers test contains first. Elements past the second are ignored, so [3, 4, 9]
// gives (3, 4).
Vec2 vec2(const json& j, const std::string& where, const char* key) {
    const json& v = j.at(key);
    if (!v.is_array() || v.size() < 2 || !v[0].is_number() || !v[1].is_number())
        fail(where, std::string("\"") + key + "\" must be [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// Unlike vec2 this accepts a missing key. A two-element array takes its z from def, which matters
// for scale: [2, 2] with the default (1, 1, 1) gives (2, 2, 1).
Vec3 vec3(const json& j, const std::string& where, const char* key, Vec3 def) {
    if (!j.contains(key))
        return def;
    const json& v = j.at(key);
    if (!v.is_array() || v.size() < 2)
        fail(where, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
    // Elements past the third are checked too, although they are not used.
    for (auto& e : v)
        if (!e.is_number())
            fail(where, std::string("\"") + key + "\" must hold numbers");
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : def.z};
}

// An absent key yields def without any report, so a misspelt key simply has no effect. A present
// key must convert: an explicit null for a number, bool or string fails instead of falling back.
// Numeric kinds convert into each other, so 2.7 read as int becomes 2.
template <class T> T get(const json& j, const char* key, T def, const std::string& where) {
    if (!j.contains(key))
        return def;
    // Library exceptions are translated here so that the message names the object and the error
    // reaches the cleanup in load_layout_json.
    try {
        return j.at(key).get<T>();
    } catch (const json::exception&) {
        fail(where, std::string("\"") + key + "\" has the wrong type");
    }
}

// The default covers just a missing key; a string that does not parse as a colour is an error.
Color color(const json& j, const char* key, Color def, const std::string& where) {
    if (!j.contains(key))
        return def;
    // The key is known to exist by now, so the empty default is not used.
    auto s = get<std::string>(j, key, "", where);
    auto c = Color::from_hex(s);
    if (!c)
        fail(where, std::string("\"") + key + "\" is not a #RRGGBB[AA] colour");
    return *c;
}

RectTransform rect(const json& j, const std::string& where) {
    RectTransform r;
    // Kinds written without a "rect" are built with this default transform.
    if (!j.contains("rect"))
        return r;
    const json& rj = j.at("rect");
    if (!rj.is_object())
        fail(where, "\"rect\" must be an object");
    // This replaces the whole transform, so it has to come before the keys below, which then
    // adjust single fields of the stretched one.
    if (get<bool>(rj, "stretch", false, where))
        r = RectTransform::stretch();
    // Sets both corners to one point. The two specific keys come later and win: "anchor" [0.5,
    // 0.5] with "anchor_max" [1, 1] ends as min (0.5, 0.5) and max (1, 1).
    if (rj.contains("anchor"))
        r.anchor_min = r.anchor_max = vec2(rj, where, "anchor");
    if (rj.contains("anchor_min"))
        r.anchor_min = vec2(rj, where, "anchor_min");
    if (rj.contains("anchor_max"))
        r.anchor_max = vec2(rj, where, "anchor_max");
    if (rj.contains("pivot"))
        r.pivot = vec2(rj, where, "pivot");
    if (rj.contains("position"))
        r.anchored_position = vec2(rj, where, "position");
    if (rj.contains("size"))
        r.size_delta = vec2(rj, where, "size");
    return r;
}

// The match is exact and case-sensitive, and an unknown word is an error rather than a fallback to
// some default.
TextAlign align(const std::string& s, const std::string& where) {
    static const std::pair<const char*, TextAlign> names[] = {
        {"top_left", TextAlign::TopLeft},        {"top", TextAlign::Top},
        {"top_right", TextAlign::TopRight},      {"left", TextAlign::Left},
        {"center", TextAlign::Center},           {"right", TextAlign::Right},
        {"bottom_left", TextAlign::BottomLeft},  {"bottom", TextAlign::Bottom},
        {"bottom_right", TextAlign::BottomRight}};
    for (auto& [n, a] : names)
        if (s == n)
            return a;
    fail(where, "unknown \"align\" '" + s + "'");
}

// Works like align: a content type needs a row in this table before a layout can name it.
ContentType content_type(const std::string& s, const std::string& where) {
    static const std::pair<const char*, ContentType> names[] = {{"standard", ContentType::Standard},
                                                                {"integer", ContentType::IntegerNumber},
                                                                {"decimal", ContentType::DecimalNumber},
                                                                {"alphanumeric", ContentType::Alphanumeric},
                                                                {"name", ContentType::Name},
                                                                {"email", ContentType::EmailAddress},
                                                                {"password", ContentType::Password},
                                                                {"pin", ContentType::Pin}};
    for (auto& [n, t] : names)
        if (s == n)
            return t;
    fail(where, "unknown \"content_type\" '" + s + "'");
}

// One number fills all four sides, so 8 gives {8, 8, 8, 8}. An array must have exactly four
// entries; [4, 4, 10, 2] means 4 at left and right, 10 on top and 2 below.
Padding padding(const json& j, const std::string& where) {
    Padding p;
    if (!j.contains("padding"))
        return p;
    const json& v = j.at("padding");
    if (v.is_number()) {
        float f = v.get<float>();
        return {f, f, f, f};
    }
    if (!v.is_array() || v.size() != 4)
        fail(where, "\"padding\" must be a number or [left, right, top, bottom]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Serves two callers: for a scroll view j is the object entry itself, for a layout component it is
// that component's entry.
void configure_layout(LayoutGroup& l, const json& j, const std::string& where) {
    // Padding is overwritten even when the key is missing, whereas the fit flags, spacing, cell
    // size and columns keep the group's current values.
    l.padding = padding(j, where);
    l.fit_height = get<bool>(j, "fit_height", l.fit_height, where);
    l.fit_width = get<bool>(j, "fit_width", l.fit_width, where);
    // The runtime type decides how "spacing" is read, because a grid stores one value per axis and
    // the other two layouts a single float.
    if (auto* g = dynamic_cast<GridLayout*>(&l)) {
        if (j.contains("cell_size"))
            g->cell_size = vec2(j, where, "cell_size");
        // A single number serves both axes: 8 becomes (8, 8).
        if (j.contains("spacing"))
            g->spacing = j.at("spacing").is_number()
                             ? Vec2{j.at("spacing").get<float>(), j.at("spacing").get<float>()}
                             : vec2(j, where, "spacing");
        g->columns = get<int>(j, "columns", g->columns, where);
    } else if (auto* v = dynamic_cast<VerticalLayout*>(&l)) {
        v->spacing = get<float>(j, "spacing", v->spacing, where);
    } else if (auto* h = dynamic_cast<HorizontalLayout*>(&l)) {
        h->spacing = get<float>(j, "spacing", h->spacing, where);
    }
}

// State of one load. build fills both fields and load_layout_json reads them afterwards; the
// pointers do not own the objects, which belong to the tree.
struct Loader {
    // Toggles paired with the name of their group's object. Linking waits until the walk is over
    // because that object may come later in the layout than the toggle.
    std::vector<std::pair<Toggle*, std::string>> groups;
    Object* top = nullptr;

    // The at argument is the path of the enclosing entry, empty at the top level. A failure part
    // way leaves the objects made so far in place; removing them is the job of load_layout_json.
    Object* build(Object& parent, const json& j, const std::string& at) {
        if (!j.is_object())
            fail(at, "an object entry must be a JSON object");
        std::string name = get<std::string>(j, "name", "", at);
        if (name.empty())
            fail(at, "an object needs a \"name\"");
        // A top-level "menu" has the path "menu", and its child "title" has "menu/title".
        std::string where = at.empty() ? name : at + "/" + name;
        // Without a "kind", the presence of "rect" decides: with it the entry is a panel, without
        // it a plain world object, for which the kind stays empty.
        std::string kind = get<std::string>(j, "kind", j.contains("rect") ? "panel" : "", where);
        RectTransform r = rect(j, where);
        Object* o = nullptr;
        Object* children_parent = nullptr;
        // The entry's own "position" and three-axis "rotation" are read in this branch alone; the
        // other kinds take their position from "rect".
        if (kind.empty()) {
            o = parent.create_child(name);
            o->transform().position = vec3(j, where, "position", {0, 0, 0});
            o->transform().rotation = vec3(j, where, "rotation", {0, 0, 0});
            o->transform().scale = vec3(j, where, "scale", {1, 1, 1});
        } else if (kind == "panel") {
            o = make_panel(parent, name, r);
        } else if (kind == "image") {
            o = make_image(parent, name, r, get<std::string>(j, "sprite", "", where),
                           color(j, "color", {}, where));
        } else if (kind == "text") {
            o = make_text(parent, name, r, get<std::string>(j, "text", "", where),
                          get<float>(j, "font_size", 32, where),
                          align(get<std::string>(j, "align", "center", where), where),
                          color(j, "color", kDarkBlue, where));
            // The result of get is used unchecked, so make_text has to return the very object that
            // carries the Text. The button, toggle and input branches rely on the same rule.
            auto* t = o->get<Text>();
            t->bold = get<bool>(j, "bold", false, where);
            t->italic = get<bool>(j, "italic", false, where);
            t->wrap = get<bool>(j, "wrap", true, where);
            t->fit_width = get<bool>(j, "fit_width", false, where);
            t->fit_height = get<bool>(j, "fit_height", false, where);
            t->line_spacing = get<float>(j, "line_spacing", 1, where);
        } else if (kind == "button") {
            o = make_button(parent, name, r, get<std::string>(j, "label", "", where),
                            color(j, "color", kOrange, where), color(j, "label_color", {1, 1, 1, 1}, where));
            o->get<Button>()->interactable = get<bool>(j, "interactable", true, where);
        } else if (kind == "toggle") {
            o = make_toggle(parent, name, r, get<std::string>(j, "label", "", where),
                            get<bool>(j, "is_on", false, where));
            // The toggle is only queued here; an unknown group name is reported after the whole
            // tree is built.
            if (j.contains("group"))
                groups.push_back({o->get<Toggle>(), get<std::string>(j, "group", "", where)});
        } else if (kind == "dropdown") {
            o = make_dropdown(parent, name, r, get<std::vector<std::string>>(j, "options", {}, where),
                              get<int>(j, "value", 0, where));
        } else if (kind == "input") {
            o = make_input_field(parent, name, r, get<std::string>(j, "placeholder", "", where),
                                 content_type(get<std::string>(j, "content_type", "standard", where), where));
            auto* f = o->get<InputField>();
            f->character_limit = get<int>(j, "character_limit", 0, where);
            f->set_text_without_notify(get<std::string>(j, "text", "", where));
        } else if (kind == "scroll") {
            o = make_scroll_view(parent, name, r, get<std::string>(j, "layout", "", where));
            // Entries under "children" go into the scroll view's content object rather than its
            // root.
            children_parent = scroll_content(*o);
            // The layout keys of the scroll entry apply to the group on the content object. If
            // there is no content or no group, they are not read.
            if (LayoutGroup* l = children_parent ? children_parent->get<LayoutGroup>() : nullptr)
                configure_layout(*l, j, where);
        } else {
            fail(where, "unknown \"kind\" '" + kind + "'");
        }
        // Set before the children are built, so it ends up as the first top-level entry and not
        // one nested inside it.
        if (!top)
            top = o;
        o->set_active(get<bool>(j, "active", true, where));
        // World objects got their transform above. Without this test, a missing "rotation_z" would
        // reset their z rotation to 0.
        if (o->is_ui()) {
            Vec3 sc = vec3(j, where, "scale", {1, 1, 1});
            o->transform().scale = sc;
            o->transform().rotation.z = get<float>(j, "rotation_z", 0, where);
        }
        // Applies to whichever kind has an Image on its root, not just "image". Scroll views are
        // left out, so their Image stays as make_scroll_view set it up.
        if (auto* img = o->get<Image>(); img && kind != "scroll") {
            if (j.contains("sprite"))
                img->sprite = get<std::string>(j, "sprite", "", where);
            if (j.contains("style")) {
                std::string st = get<std::string>(j, "style", "", where);
                // Any word other than "sliced" and "rounded" selects Simple.
                img->style = st == "sliced"    ? ImageStyle::Sliced
                             : st == "rounded" ? ImageStyle::Rounded
                                               : ImageStyle::Simple;
            }
            // With the key missing, the radius and the raycast flag keep the values the object was
            // made with.
            img->corner_radius = get<float>(j, "radius", img->corner_radius, where);
            img->raycast_target = get<bool>(j, "raycast", img->raycast_target, where);
        }
        if (auto* t = o->get<Text>(); t && j.contains("raycast"))
            t->raycast_target = get<bool>(j, "raycast", true, where);
        // Components go on the object itself, even for a scroll view, whose children go into the
        // content instead. They are in place before the first child is built.
        components(*o, j, where);
        if (j.contains("children")) {
            if (!j.at("children").is_array())
                fail(where, "\"children\" must be an array");
            for (auto& c : j.at("children"))
                build(children_parent ? *children_parent : *o, c, where);
        }
        return o;
    }

    // Adds the listed components in order, then the animation clips. Each component is attached
    // first and filled in afterwards, so an error can leave a partly set one; it goes away with
    // its object in the cleanup.
    void components(Object& o, const json& j, const std::string& where) {
        if (j.contains("components")) {
            if (!j.at("components").is_array())
                fail(where, "\"components\" must be an array");
            for (auto& c : j.at("components")) {
                // An entry that is not a JSON object has no "type" either, so it reaches the
                // unknown type error at the end of the chain.
                std::string type = get<std::string>(c, "type", "", where);
                if (type == "opacity_group") {
                    auto* g = o.add<OpacityGroup>();
                    g->alpha = get<float>(c, "alpha", 1, where);
                    g->blocks_raycasts = get<bool>(c, "blocks_raycasts", true, where);
                    g->interactable = get<bool>(c, "interactable", true, where);
                } else if (type == "toggle_group") {
                    o.add<ToggleGroup>()->allow_switch_off = get<bool>(c, "allow_switch_off", false, where);
                } else if (type == "audio") {
                    auto* a = o.add<AudioSource>();
                    a->clip = get<std::string>(c, "clip", "", where);
                    a->volume = get<float>(c, "volume", 1, where);
                    a->loop = get<bool>(c, "loop", false, where);
                } else if (type == "rect_clip") {
                    o.add<RectClip>();
                } else if (type == "grid") {
                    configure_layout(*o.add<GridLayout>(), c, where);
                } else if (type == "vertical") {
                    configure_layout(*o.add<VerticalLayout>(), c, where);
                } else if (type == "horizontal") {
                    configure_layout(*o.add<HorizontalLayout>(), c, where);
                } else if (type == "button") {
                    o.add<Button>();
                } else if (type == "sprite") {
                    auto* s = o.add<Sprite>();
                    s->sprite = get<std::string>(c, "sprite", "", where);
                    s->color = color(c, "color", {}, where);
                    if (c.contains("size"))
                        s->size = vec2(c, where, "size");
                    s->sorting_order = get<int>(c, "order", 0, where);
                } else if (type == "line") {
                    auto* l = o.add<Line>();
                    if (c.contains("points")) {
                        if (!c.at("points").is_array())
                            fail(where, "\"points\" must be an array of [x, y(, z)]");
                        for (auto& p : c.at("points")) {
                            // vec3 looks its value up by key, so the bare point is wrapped in a
                            // one-key object to reuse the same checks and the optional z.
                            json holder{{"p", p}};
                            l->points.push_back(vec3(holder, where, "p", {}));
                        }
                    }
                    l->world_space = get<bool>(c, "world_space", true, where);
                    l->start_width = get<float>(c, "start_width", 0.1f, where);
                    l->end_width = get<float>(c, "end_width", l->start_width, where);
                    l->start_color = color(c, "start_color", {}, where);
                    l->end_color = color(c, "end_color", l->start_color, where);
                    l->texture = get<std::string>(c, "texture", "", where);
                    l->sorting_order = get<int>(c, "order", 0, where);
                } else if (type == "trail") {
                    auto* t = o.add<Trail>();
                    t->time = get<float>(c, "time", 0.5f, where);
                    t->start_width = get<float>(c, "start_width", 0.2f, where);
                    t->end_width = get<float>(c, "end_width", 0, where);
                    t->start_color = color(c, "start_color", {}, where);
                    // Unlike a line, a trail without an "end_color" fades out: the default is its
                    // start colour with alpha 0. Particles do the same.
                    t->end_color = color(c, "end_color", t->start_color.with_alpha(0), where);
                    t->sorting_order = get<int>(c, "order", 0, where);
                    t->enabled = get<bool>(c, "enabled", true, where);
                } else if (type == "particles") {
                    auto* e = o.add<ParticleEmitter>();
                    e->emitting = get<bool>(c, "emitting", true, where);
                    e->rate = get<float>(c, "rate", 10, where);
                    e->burst = get<int>(c, "burst", 0, where);
                    e->lifetime = get<float>(c, "lifetime", 1, where);
                    e->start_speed = get<float>(c, "speed", 2, where);
                    e->direction = get<float>(c, "direction", 90, where);
                    e->spread = get<float>(c, "spread", 30, where);
                    if (c.contains("gravity"))
                        e->gravity = vec2(c, where, "gravity");
                    e->start_size = get<float>(c, "start_size", 0.2f, where);
                    e->end_size = get<float>(c, "end_size", e->start_size, where);
                    e->start_color = color(c, "start_color", {}, where);
                    e->end_color = color(c, "end_color", e->start_color.with_alpha(0), where);
                    e->sprite = get<std::string>(c, "sprite", "", where);
                    e->sorting_order = get<int>(c, "order", 0, where);
                    e->max_particles = get<int>(c, "max", 1000, where);
                    // The float tests are negated comparisons so that a NaN would fail them as
                    // well. A lifetime of 0 is refused, while a rate, burst or maximum of 0
                    // passes.
                    if (!(e->lifetime > 0) || !(e->rate >= 0) || e->burst < 0 || e->max_particles < 0)
                        fail(where,
                             "particles need a positive \"lifetime\" and no negative rate, burst or max");
                } else if (type == "sorting_group") {
                    auto* g = o.add<SortingGroup>();
                    g->sorting_order = get<int>(c, "order", 0, where);
                    g->enabled = get<bool>(c, "enabled", true, where);
                } else if (type == "camera") {
                    o.add<Camera>()->orthographic_size = get<float>(c, "size", 5, where);
                } else if (type == "collider") {
                    auto* col = o.add<Collider>();
                    // Any word other than "circle" gives a box.
                    col->shape = get<std::string>(c, "shape", "box", where) == "circle"
                                     ? Collider::Shape::Circle
                                     : Collider::Shape::Box;
                    if (c.contains("size"))
                        col->size = vec2(c, where, "size");
                    if (c.contains("offset"))
                        col->offset = vec2(c, where, "offset");
                    col->radius = get<float>(c, "radius", 0.5f, where);
                    col->is_trigger = get<bool>(c, "trigger", false, where);
                    col->enabled = get<bool>(c, "enabled", true, where);
                    // Checked after all fields are set, so it also covers a size left at the
                    // collider's own default. Zero is allowed.
                    if (!(col->size.x >= 0 && col->size.y >= 0 && col->radius >= 0))
                        fail(where, "a collider needs no negative \"size\" or \"radius\"");
                } else if (type == "world_text") {
                    auto* t = o.add<WorldText>();
                    t->text = get<std::string>(c, "text", "", where);
                    t->font_size = get<float>(c, "size", 0.5f, where);
                    t->color = color(c, "color", {0, 0, 0, 1}, where);
                    t->bold = get<bool>(c, "bold", false, where);
                    if (c.contains("offset"))
                        t->offset = vec2(c, where, "offset");
                    t->sorting_order = get<int>(c, "order", 0, where);
                } else {
                    fail(where, "unknown component type '" + type + "'");
                }
            }
        }
        if (j.contains("clips")) {
            // An Animation already on the object is reused, so the clips gather in one component
            // instead of a second being added.
            auto* anim = o.get<Animation>();
            if (!anim)
                anim = o.add<Animation>();
            for (auto& c : j.at("clips")) {
                // A string names a clip asset to load; any other value is taken as a clip written
                // inline.
                if (c.is_string()) {
                    auto clip = load_clip_asset(c.get<std::string>());
                    if (!clip)
                        fail(where, clip.error());
                    anim->add_clip(*clip);
                } else {
                    // The parser takes text, so the inline value is serialised again first.
                    auto clip = parse_clip_json(c.dump());
                    if (!clip)
                        fail(where, clip.error());
                    anim->add_clip(*clip);
                }
            }
            // Handled once the clips are added. This key and "play_automatically" are read only
            // when the entry also has "clips".
            if (j.contains("default_clip"))
                anim->set_default_clip(get<std::string>(j, "default_clip", "", where));
            anim->play_automatically = get<bool>(j, "play_automatically", false, where);
        }
    }
};
} // namespace

Result<Object*> load_layout_json(Object& parent, std::string_view text) {
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // picks up.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded())
        return Result<Object*>::fail("layout: not valid JSON");
    // The contains test has to precede j["objects"], since operator[] on a non-const object
    // inserts a missing key.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        return Result<Object*>::fail("layout: expected {\"objects\": [...]}");
    Loader loader;
    // Remembers where this call's objects begin, so that a failure removes them and spares the
    // children parent already had. This relies on new children being appended at the end.
    std::size_t first_child = parent.child_count();
    try {
        for (auto& o : j["objects"])
            loader.build(parent, o, "");
        // The group is searched by name under parent, so it may sit anywhere in the new layout. A
        // name that finds no object and an object without a ToggleGroup give the same error, for
        // example: layout: tabs: no object with a toggle group of this name.
        for (auto& [toggle, group] : loader.groups) {
            Object* g = parent.find_descendant(group);
            ToggleGroup* tg = g ? g->get<ToggleGroup>() : nullptr;
            if (!tg)
                fail(group, "no object with a toggle group of this name");
            toggle->set_group(tg);
        }
    } catch (const LoadError& e) {
        // Nothing half-built stays behind.
        for (std::size_t i = parent.child_count(); i-- > first_child;) {
            // Counting down keeps the remaining indices valid whether or not destroy removes the
            // child from the list at once. Nested objects need no separate step, as they hang
            // below these.
            Object* c = parent.child(i);
            c->set_active(false);
            parent.engine().destroy(c);
        }
        return Result<Object*>::fail("layout: " + e.message);
    }
    // Each entry that is built sets top or throws, so this is reached only for an empty "objects"
    // array, with nothing to undo.
    if (!loader.top)
        return Result<Object*>::fail("layout: no objects");
    return Result<Object*>::ok(loader.top);
}

Result<Object*> load_layout_asset(Object& parent, std::string_view name) {
    auto text = read_asset_text("layouts/" + std::string(name) + ".json");
    if (!text)
        return Result<Object*>::fail(text.error());
    // A layout error gets the asset name in front, as in: menu: layout: no objects. A read error
    // above is passed on unchanged.
    auto r = load_layout_json(parent, *text);
    if (!r)
        return Result<Object*>::fail(std::string(name) + ": " + r.error());
    return r;
}

namespace {
// Writes one line per object, indented two spaces per level, then recurses in child order. A world
// object's position, rotation and scale are not printed, so trees that differ only there give
// equal dumps.
void dump(const Object& o, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << o.name();
    // This is the object's own flag; an object is not marked merely because an ancestor is
    // inactive.
    if (!o.active_self())
        out << " [inactive]";
    if (o.is_ui()) {
        const RectTransform& r = o.rect();
        out << " rect(" << r.anchor_min.x << "," << r.anchor_min.y << " " << r.anchor_max.x << ","
            << r.anchor_max.y << " p" << r.pivot.x << "," << r.pivot.y << " @" << r.anchored_position.x << ","
            << r.anchored_position.y << " s" << r.size_delta.x << "," << r.size_delta.y << ")";
    }
    // Components are printed in stored order, so the same set added in another order gives a
    // different dump. The first matching cast wins, and types without a branch, such as
    // HorizontalLayout or Sprite, appear just as "Component". A circle's radius goes through
    // std::to_string and shows six decimals, 0.5 as 0.500000, while streamed floats print as 0.5.
    for (auto& c : o.components()) {
        Component* p = c.get();
        if (auto* i = dynamic_cast<Image*>(p))
            out << " Image(" << i->sprite << " " << i->color.to_hex() << " r" << i->corner_radius
                << (i->raycast_target ? "" : " noray") << ")";
        else if (auto* t = dynamic_cast<Text*>(p))
            out << " Text(\"" << t->text << "\" " << t->font_size << " " << static_cast<int>(t->alignment)
                << " " << t->color.to_hex() << ")";
        else if (auto* b = dynamic_cast<Button*>(p))
            out << " Button(" << (b->interactable ? "on" : "off") << ")";
        else if (auto* tg = dynamic_cast<Toggle*>(p))
            out << " Toggle(" << (tg->is_on() ? "on" : "off") << (tg->group() ? " grouped" : "") << ")";
        else if (auto* d = dynamic_cast<Dropdown*>(p))
            out << " Dropdown(" << d->options().size() << " " << d->value() << ")";
        else if (auto* f = dynamic_cast<InputField*>(p))
            out << " InputField(" << static_cast<int>(f->content_type) << " \"" << f->text() << "\")";
        else if (dynamic_cast<ScrollView*>(p))
            out << " ScrollView";
        else if (auto* g = dynamic_cast<GridLayout*>(p))
            out << " Grid(" << g->cell_size.x << "x" << g->cell_size.y << ")";
        else if (dynamic_cast<VerticalLayout*>(p))
            out << " Vertical";
        else if (auto* og = dynamic_cast<OpacityGroup*>(p))
            out << " OpacityGroup(" << og->alpha << ")";
        else if (auto* a = dynamic_cast<Animation*>(p))
            out << " Animation(" << a->clip_names().size() << " " << a->default_clip() << ")";
        else if (auto* col = dynamic_cast<Collider*>(p))
            out << " Collider("
                << (col->shape == Collider::Shape::Circle ? "circle r" + std::to_string(col->radius) : "box")
                << " " << col->size.x << "x" << col->size.y << " @" << col->offset.x << "," << col->offset.y
                << (col->is_trigger ? " trigger" : "") << ")";
        else
            out << " Component";
    }
    out << "\n";
    for (std::size_t i = 0; i < o.child_count(); ++i)
        dump(*o.child(i), depth + 1, out);
}
} // namespace

std::string dump_tree(const Object& root) {
    std::ostringstream out;
    dump(root, 0, out);
    return out.str();
}

} // namespace nubio
