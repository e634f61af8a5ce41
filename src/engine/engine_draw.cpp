// Drawing: the world (sprites, lines, trails and particles by sorting order, sorting groups as blocks) first,
// then the UI in tree order.

#include "engine/engine.h"
#include "engine/render/world_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line.h"
#include "engine/ui/ui_walk.h"
#include "engine/world/camera.h"
#include "engine/world/line.h"
#include "engine/world/particles.h"
#include "engine/world/sorting_group.h"
#include "engine/world/sprite.h"
#include "engine/world/world_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace nubio {

namespace {
// One entry of the sortable world list. An empty block means that cmd is drawn, so an item meant
// to carry a block must not be stored with an empty one: its placeholder cmd would be drawn
// instead.
struct WorldItem {
    int order;
    DrawCommand cmd;
    // A sorting group's commands, already in their inner order; drawn in place of cmd when set.
    std::vector<DrawCommand> block;
};

struct WorldView {
    Vec2 screen; // the viewport's size
    Vec2 origin; // the viewport's top-left corner in the window
    Vec3 cam;
    float u; // world units per pixel
    TextMeasurer* measurer;
    // The camera's position lands in the middle of the viewport and y is turned over, since world
    // y points up and window y points down. With a 1920 x 1080 screen, origin (0, 0), the camera
    // at (0, 0) and u = 0.01, the world point (1, 2) becomes (1060, 340). z plays no part.
    Vec2 to_px(Vec3 w) const {
        return {origin.x + (w.x - cam.x) / u + screen.x / 2,
                origin.y + screen.y - ((w.y - cam.y) / u + screen.y / 2)};
    }
};

// The input field whose shown text this object is, if any.
const InputField* field_of_text(const Object& o) {
    // Only the direct parent is looked at, so a text nested deeper below its field is drawn
    // without the field's clip and scroll.
    const Object* p = o.parent();
    if (!p || !(p->traits() & kTraitSelectable))
        return nullptr;
    const auto* f = p->get<InputField>();
    return f && f->text_component == &o ? f : nullptr;
}

// Whether a command whose pixels all lie inside bounds is wholly cut away by clip: such commands (the rows a
// scroll view has scrolled out of sight) are not put in the list. The margin covers the backend's rounding of
// the clip to whole pixels.
bool clipped_away(const std::optional<Rect>& clip, const Rect& bounds) {
    // Written as a negated >= so that a NaN size also counts as "keep it".
    if (!clip || !(bounds.w >= 0 && bounds.h >= 0)) // a mirrored placement is kept
        return false;
    constexpr float kMargin = 2;
    // With a clip from y = 100 downwards, bounds ending at 97 are dropped and bounds ending at 98
    // are still listed.
    return bounds.x + bounds.w < clip->x - kMargin || bounds.x > clip->x + clip->w + kMargin ||
           bounds.y + bounds.h < clip->y - kMargin || bounds.y > clip->y + clip->h + kMargin;
}

// The pixels a rectangle turned by degrees about its centre can cover.
Rect turned_bounds(const Rect& r, float degrees) {
    // Any turn about the centre stays inside the circle through the corners, so the square around
    // that circle is enough: a 30 x 40 rectangle gives 50 x 50. Unturned rectangles keep their
    // exact bounds, which lets more of them be dropped.
    if (degrees == 0)
        return r;
    const float half = std::hypot(r.w, r.h) / 2;
    const Vec2 c = r.center();
    return {c.x - half, c.y - half, 2 * half, 2 * half};
}

// The sort has to be stable: items of equal order keep the order in which they were collected, so
// a child is drawn over its parent and a later sibling over an earlier one.
void sort_items(std::vector<WorldItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });
}

// group_done is true only when the function re-enters itself for an object whose sorting group is
// being gathered. Children get the default false, so a group nested further down still forms its
// own block.
void collect_world(Object& o, const WorldPlacement& parent, const WorldView& view,
                   std::vector<WorldItem>& out, bool group_done = false);

// Appends an item for each enabled component that has something to show. w is the object's own
// world placement, already combined with its ancestors'.
void collect_components(Object& o, const WorldPlacement& w, const WorldView& view,
                        std::vector<WorldItem>& out) {
    for (auto& c : o.components()) {
        if (!c->enabled)
            continue;
        if (auto* s = dynamic_cast<Sprite*>(c.get())) {
            // The sprite's two edges are carried through the linear part, so their lengths include
            // all scaling and turning from the ancestors. Only x and y are measured, which makes a
            // sprite turned about the vertical axis look narrower.
            Vec3 ax = w.linear * Vec3{s->size.x, 0, 0};
            Vec3 ay = w.linear * Vec3{0, s->size.y, 0};
            DrawSprite d;
            d.center = view.to_px(w.position);
            d.size = {std::hypot(ax.x, ax.y) / view.u, std::hypot(ay.x, ay.y) / view.u};
            // A mirrored placement (turned half round about the vertical axis, or a negative scale) is drawn
            // flipped left to right; the picture's own x axis then points the other way, so the turn is
            // measured from there (else a mirror would show as a flip upside down).
            const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0;
            // For ax = (-2, 0) and ay = (0, 1) the cross product is -2, so the sprite is mirrored:
            // across becomes (2, 0), the rotation stays 0 and only flip_x changes.
            const Vec3 across = mirrored ? Vec3{-ax.x, -ax.y, -ax.z} : ax;
            // Negated because y points down in the window: an edge pointing straight up in the
            // world gives atan2 = 90 and a rotation of -90.
            d.rotation = -std::atan2(across.y, across.x) * 180.f / std::numbers::pi_v<float>;
            d.sprite = s->sprite;
            d.color = s->color;
            d.sorting_order = s->sorting_order;
            // Works as an exclusive or: a sprite that is already flipped and also mirrored by its
            // placement shows unflipped.
            d.flip_x = s->flip_x != mirrored;
            d.flip_y = s->flip_y;
            out.push_back({s->sorting_order, d, {}});
        } else if (auto* l = dynamic_cast<Line*>(c.get())) {
            DrawLine d;
            for (const Vec3& p : l->points)
                d.points.push_back(view.to_px(l->world_space ? p : w.apply(p)));
            // Widths are only converted from world units to pixels; the object's scale changes the
            // points of a local line but not its thickness.
            d.start_width = l->start_width / view.u;
            d.end_width = l->end_width / view.u;
            d.start_color = l->start_color;
            d.end_color = l->end_color;
            d.texture = l->texture;
            out.push_back({l->sorting_order, d, {}});
        } else if (auto* t = dynamic_cast<Trail*>(c.get())) {
            const auto& pts = t->points();
            if (pts.empty())
                continue;
            DrawLine d;
            // A time of zero or less would make the division by span below meaningless, so 1
            // stands in for it.
            const double span = t->time > 0 ? t->time : 1;
            // Animations and sequences run after the trail's update: the head is where the object is now, so
            // the trail never lags a frame behind its piece.
            if (!(pts.back().position == w.position)) {
                d.points.push_back(view.to_px(w.position));
                d.gradient.push_back(0);
            }
            // The newest point is at the back, so walking backwards runs the line from the head to
            // the tail. Each point gets exactly one gradient value, its age as a share of the
            // trail's time, capped at 1: age 0.25 of time 0.5 gives 0.5.
            for (auto it = pts.rbegin(); it != pts.rend(); ++it) {
                d.points.push_back(view.to_px(it->position));
                d.gradient.push_back(float(std::min(1.0, it->age / span)));
            }
            // An object resting on its only recorded point leaves a single point, which makes no
            // line.
            if (d.points.size() < 2)
                continue;
            d.start_width = t->start_width / view.u;
            d.end_width = t->end_width / view.u;
            d.start_color = t->start_color;
            d.end_color = t->end_color;
            out.push_back({t->sorting_order, d, {}});
        } else if (auto* e = dynamic_cast<ParticleEmitter*>(c.get())) {
            if (e->particles().empty())
                continue;
            // The whole emitter becomes one command, so nothing can be sorted in between its
            // particles.
            DrawParticles d;
            d.sprite = e->sprite;
            d.quads.reserve(e->particles().size());
            for (const auto& p : e->particles())
                d.quads.push_back({view.to_px(p.position), e->size_of(p) / view.u, e->color_of(p)});
            out.push_back({e->sorting_order, std::move(d), {}});
        } else if (auto* t = dynamic_cast<WorldText*>(c.get())) {
            if (t->text.empty() || t->color.a <= 0)
                continue;
            // The absolute value keeps the size positive under a negative scale. The negated test
            // below drops text smaller than one pixel, and a NaN size with it.
            const float px = t->font_size * std::abs(w.scale.y) / view.u;
            if (!(px >= 1))
                continue;
            // Lines centred one under the other around the object's point.
            std::vector<std::string_view> lines;
            std::string_view rest = t->text;
            // Splits at each line break. Whatever follows the last break is added after the loop,
            // so "a" followed by a break counts as two lines, the second one empty.
            for (auto nl = rest.find('\n'); nl != std::string_view::npos; nl = rest.find('\n')) {
                lines.push_back(rest.substr(0, nl));
                rest.remove_prefix(nl + 1);
            }
            lines.push_back(rest);
            const float line_h = view.measurer->line_height(px) * t->line_spacing;
            const Vec2 centre = view.to_px(w.apply({t->offset.x, t->offset.y, 0}));
            WorldItem item{t->sorting_order, DrawImage{}, {}};
            // For three lines of height 20 around y = 300 the block starts at 270 and the lines
            // sit at 270, 290 and 310.
            float top = centre.y - line_h * lines.size() / 2;
            for (std::string_view line : lines) {
                // An empty line yields no command but still moves top down, which keeps the gap
                // between its neighbours.
                if (!line.empty()) {
                    DrawText d;
                    d.text = std::string(line);
                    d.font_size = px;
                    d.bold = t->bold;
                    d.color = t->color;
                    d.position = {centre.x - view.measurer->width(line, px, t->bold, false) / 2, top};
                    item.block.push_back(std::move(d));
                }
                top += line_h;
            }
            // Text made only of line breaks has no commands; pushing it would leave an empty block
            // and so draw the placeholder image.
            if (!item.block.empty())
                out.push_back(std::move(item));
        }
    }
}

void collect_world(Object& o, const WorldPlacement& parent, const WorldView& view,
                   std::vector<WorldItem>& out, bool group_done) {
    // Stops the whole subtree, not just this object: world objects below an inactive or a UI
    // object are not collected.
    if (!o.active_self() || o.is_ui())
        return;
    if (!group_done && (o.traits() & kTraitWorldDrawable))
        if (auto* g = o.get<SortingGroup>(); g && g->enabled) {
            // Gathers this object and its subtree into a list of their own. The parent placement
            // is passed unchanged because the inner call works out the object's placement itself,
            // and the true flag keeps that call from entering this branch again.
            std::vector<WorldItem> inner;
            collect_world(o, parent, view, inner, true);
            if (inner.empty())
                return;
            // Orders inside the group are compared only with each other. A group of order 5
            // holding sprites of order -3 and 100 takes its place among the outer items once, at
            // 5.
            sort_items(inner);
            WorldItem block{g->sorting_order, DrawImage{}, {}};
            for (auto& item : inner) {
                // A nested group arrives here as a block that is already in order and is spliced
                // in whole.
                if (item.block.empty())
                    block.block.push_back(std::move(item.cmd));
                else
                    std::move(item.block.begin(), item.block.end(), std::back_inserter(block.block));
            }
            out.push_back(std::move(block));
            return;
        }
    // Worked out even for objects that draw nothing, since the children's placements build on it.
    WorldPlacement w = parent.child(o.transform());
    if (o.traits() & kTraitWorldDrawable)
        collect_components(o, w, view, out);
    for (std::size_t i = 0; i < o.child_count(); ++i)
        collect_world(*o.child(i), w, view, out);
}
} // namespace

namespace {
// The world's commands, by sorting order, appended to the list.
void append_world(Engine& engine, const WorldView& view, DrawList& list) {
    // Both roots are gathered before the one sort, so persistent objects can lie between those of
    // the scene. At equal order the scene's come first, hence underneath.
    std::vector<WorldItem> world;
    for (Object* root : {&engine.scene_root(), &engine.persistent_root()})
        for (std::size_t i = 0; i < root->child_count(); ++i)
            collect_world(*root->child(i), WorldPlacement{}, view, world);
    sort_items(world);
    for (auto& w : world) {
        if (w.block.empty())
            list.commands.push_back(std::move(w.cmd));
        else
            std::move(w.block.begin(), w.block.end(), std::back_inserter(list.commands));
    }
}
} // namespace

// The world alone, without UI, for a picture of the given size: the origin is (0, 0) because there
// is no window around it. The camera must be attached to an object, as its position is read
// without a check.
DrawList build_world_draw_list(Engine& engine, const Camera& camera, Vec2 size, TextMeasurer& measurer) {
    DrawList list;
    list.screen_size = size;
    list.viewport = {0, 0, size.x, size.y};
    list.clear_color = camera.background;
    const WorldView view{size, {0, 0}, camera.object()->world_position(), camera.units_per_pixel(size), &measurer};
    append_world(engine, view, list);
    return list;
}

// Builds one frame's commands. Their place in the list is their drawing order: the sorted world,
// then the scene's UI, then the persistent root's UI over it.
DrawList Engine::build_draw_list() {
    DrawList list;
    list.screen_size = backend_.screen_size();
    // The viewport's y counts from the bottom of the window. In a window 1080 high, a viewport at
    // y = 100 with height 800 has its top-left corner at y = 180.
    const Viewport port = viewport();
    const Vec2 screen = screen_size();
    // Commands are in window pixels with a top-left origin: the viewport's corner is where the canvas starts.
    const Vec2 origin{port.rect.x, list.screen_size.y - (port.rect.y + port.rect.h)};
    list.viewport = {origin.x, origin.y, port.rect.w, port.rect.h};
    Camera* cam = Camera::main(*this);
    if (cam)
        list.clear_color = cam->background;

    // Without a main camera the view is centred on the world's origin and shows 10 units over the
    // screen's height.
    WorldView view{screen, origin, cam ? cam->object()->world_position() : Vec3{},
                   cam ? cam->units_per_pixel(screen) : 10.f / screen.y, &backend_.measurer()};
    append_world(*this, view, list);

    const float s = ui_scale();
    const Vec2 c = canvas_size();
    // Canvas to window pixels: the rectangle's top edge, r.y + r.h, becomes its y. On a canvas
    // 1080 high with s = 0.5 and origin 0, a rectangle at y = 100 with height 200 starts at pixel
    // 390 and is 100 high.
    auto to_px = [&](const Rect& r) {
        return Rect{origin.x + r.x * s, origin.y + (c.y - (r.y + r.h)) * s, r.w * s, r.h * s};
    };
    UiPlacement canvas{{0, 0, c.x, c.y}, {0, 0}, {1, 1}};
    TextMeasurer& measurer = backend_.measurer();

    auto visit = [&](Object& o, const UiVisit& v) {
        if (v.alpha <= 0)
            return false;
        // This return also passes over the selection and caret at the end, so a field needs
        // kTraitGraphic on its own object to show them.
        if (!(o.traits() & kTraitGraphic) || !o.is_ui())
            return true;
        Rect world_rect = v.placement.world();
        std::optional<Rect> clip;
        if (v.clip)
            clip = to_px(*v.clip);
        Color tint{1, 1, 1, 1};
        if (o.traits() & kTraitSelectable)
            if (auto* sel = o.get<Selectable>())
                tint = sel->current_tint();
        // The selectable's tint goes to the first Image only. The flag is set before the alpha
        // test, so an invisible first image still uses the tint up and later ones keep their plain
        // colour.
        bool tinted = false;
        for (auto& comp : o.components()) {
            if (auto* img = dynamic_cast<Image*>(comp.get())) {
                Color col = img->color;
                if (!tinted) {
                    col = col * tint;
                    tinted = true;
                }
                col.a *= v.alpha;
                if (col.a <= 0)
                    continue;
                DrawImage d;
                d.rect = to_px(world_rect);
                d.rotation = -o.transform().rotation.z;
                // Tested against the turned bounds, because a rotated image can reach into the
                // clip while its upright rectangle lies outside.
                if (clipped_away(clip, turned_bounds(d.rect, d.rotation)))
                    continue;
                d.color = col;
                d.sprite = img->sprite;
                d.style = img->style;
                d.corner_radius = img->corner_radius * s * v.placement.scale.y;
                d.clip = clip;
                list.commands.push_back(std::move(d));
            } else if (auto* line = dynamic_cast<UiLine*>(comp.get())) {
                if (!line->from || !line->to)
                    continue;
                // The ends come from the two linked objects' world rectangles; the placement of
                // the line's own object has no influence.
                auto centre_px = [&](const Object& end) {
                    const Rect r = to_px(end.world_rect());
                    return Vec2{r.x + r.w / 2, r.y + r.h / 2};
                };
                DrawLine d;
                d.points = {centre_px(*line->from), centre_px(*line->to)};
                d.start_width = line->start_width * s;
                d.end_width = line->end_width * s;
                d.start_color = line->start_color;
                d.end_color = line->end_color;
                d.start_color.a *= v.alpha;
                d.end_color.a *= v.alpha;
                d.texture = line->texture;
                list.commands.push_back(std::move(d));
            } else if (auto* txt = dynamic_cast<Text*>(comp.get())) {
                float alpha = v.alpha;
                Vec2 sc = v.placement.scale;
                // Pixels per text unit. The layout is measured at the real pixel size but
                // positioned in local units, so measured values are divided by ppu; the test below
                // keeps it above zero.
                float ppu = s * sc.y;
                if (ppu <= 0 || txt->color.a * alpha <= 0)
                    continue;
                // An input field's text is cut at its box and, on one line, moved left by the field's
                // scroll so the caret stays in view.
                const InputField* field = field_of_text(o);
                std::optional<Rect> text_clip = clip;
                float scroll = 0;
                if (field) {
                    Rect box = to_px(world_rect);
                    // The field's box narrows a clip that is already there, or becomes the clip
                    // when there is none.
                    text_clip = clip ? clip->intersect(box) : box;
                    if (!field->multi_line)
                        scroll = field->scroll();
                }
                auto lines = txt->layout(v.placement.local.w, measurer, ppu);
                float total = 0;
                for (auto& l : lines)
                    total += l.height;
                const Rect& lr = v.placement.local;
                // The alignment's number is taken apart into column (left, centre, right) and row
                // (top, middle, bottom): 5 gives column 2 and row 1, right and middle. The enum's
                // order must match this.
                int align = static_cast<int>(txt->alignment);
                int col_i = align % 3, row_i = align / 3;
                // Local y points up, so this is the upper edge of the first line. For a box from 0
                // to 100 and 40 of text it is 100, 70 or 40.
                float top = row_i == 0 ? lr.y + lr.h : row_i == 1 ? lr.y + (lr.h + total) / 2 : lr.y + total;
                for (auto& l : lines) {
                    // Once a field has scrolled, its alignment is ignored, because the scroll is
                    // counted from the left edge.
                    float x0 = col_i == 0 || scroll > 0 ? lr.x - scroll
                               : col_i == 1             ? lr.x + (lr.w - l.width) / 2
                                                        : lr.x + lr.w - l.width;
                    for (auto& p : l.pieces) {
                        if (p.run.text.empty())
                            continue;
                        // Runs of different sizes share a baseline: with a line ascent of 20 and a
                        // run ascent of 15, the run starts 5 units lower.
                        float run_ascent = measurer.ascent(p.run.size * ppu) / ppu;
                        Vec2 world_top{v.placement.pivot_world.x + (x0 + p.x) * sc.x,
                                       v.placement.pivot_world.y + (top - (l.ascent - run_ascent)) * sc.y};
                        const Vec2 at{origin.x + world_top.x * s, origin.y + (c.y - world_top.y) * s};
                        // The run's line box, with an em's room around it for slanted and tall glyphs.
                        const float em = p.run.size * ppu;
                        const Rect box{at.x - em, at.y - em, p.width * s * sc.x + 2 * em,
                                       l.height * s * sc.y + 2 * em};
                        // With a negative horizontal scale the box no longer describes the covered
                        // pixels, so such a run is kept.
                        if (sc.x > 0 && clipped_away(text_clip, box))
                            continue;
                        DrawText d;
                        d.position = at;
                        d.text = p.run.text;
                        d.font_size = em;
                        d.bold = p.run.bold;
                        d.italic = p.run.italic;
                        d.color = p.run.color;
                        d.color.a *= alpha;
                        d.clip = text_clip;
                        list.commands.push_back(std::move(d));
                    }
                    top -= l.height;
                }
            }
        }
        if (o.traits() & kTraitSelectable)
            if (auto* field = o.get<InputField>(); field && field->focused() && field->text_component)
                if (auto* t = field->text_component->get<Text>()) {
                    // The selection behind the text and the caret at its place, both cut at the text's box.
                    UiPlacement tp = field->text_component->ui_placement();
                    Rect tr = tp.world();
                    // The start worked out from this width must follow the same rule as x0 in the
                    // text drawing above, or the caret drifts away from the letters.
                    const float full = t->preferred_width() * tp.scale.x;
                    // Scroll and text widths are in the text's own units, while tr is in canvas
                    // units, hence the factor tp.scale.x here and below.
                    const float scroll = field->multi_line ? 0 : field->scroll() * tp.scale.x;
                    const int align = static_cast<int>(t->alignment) % 3;
                    const float start = align == 0 || scroll > 0 ? tr.x - scroll
                                        : align == 1             ? tr.x + (tr.w - full) / 2
                                                                 : tr.x + tr.w - full;
                    // Selection and caret are a little taller than the font and centred in the
                    // text's box: size 40 at scale 1 gives 44, leaving 8 above and below in a box
                    // 60 high.
                    const float hh = t->font_size * 1.1f * tp.scale.y;
                    const float y = tr.y + (tr.h - hh) / 2;
                    Rect box = to_px(tr);
                    std::optional<Rect> box_clip = clip ? clip->intersect(box) : box;
                    if (field->has_selection()) {
                        auto [from, to] = field->selection();
                        float x0 = start + field->text_width_to(from) * tp.scale.x;
                        float x1 = start + field->text_width_to(to) * tp.scale.x;
                        DrawImage mark;
                        mark.rect = to_px({x0, y, x1 - x0, hh});
                        mark.color = Color{0.45f, 0.65f, 1.f, 0.45f};
                        mark.clip = box_clip;
                        list.commands.push_back(std::move(mark));
                    }
                    const float x = start + field->text_width_to(field->caret()) * tp.scale.x;
                    DrawImage caret;
                    // The caret is 3 canvas units wide, so its pixel width follows the UI scale:
                    // 1.5 pixels at 0.5.
                    caret.rect = to_px({x, y, 3, hh});
                    caret.color = t->color;
                    caret.clip = box_clip;
                    list.commands.push_back(std::move(caret));
                }
        return true;
    };
    walk_ui(*scene_root_, canvas, visit);
    walk_ui(*persistent_root_, canvas, visit);
    return list;
}

} // namespace nubio
