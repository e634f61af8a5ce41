/*
 * Compares two frames' draw lists command by command to find the region to repaint. Each differing
 * pair adds its old and new bounds to one growing box, which is then cut to the screen and given
 * up when it covers too much of it. The bounds err on the large side, because a pixel left out
 * would keep stale content, while an extra one only costs painting time.
 */
#include "engine/render/sdl/damage.h"

#include "engine/resources/runtime_images.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace nubio {

namespace {
// Antialiased edges and the backend's rounding to whole pixels.
constexpr float kMargin = 2;
// Past this share of the window a partial paint saves little: the whole window is painted.
constexpr float kWholeShare = 0.6f;

// Starts inside out, with infinite corners, so the first point sets all four sides and a box
// nothing was added to reads as empty.
struct Box {
    float x0 = std::numeric_limits<float>::infinity();
    float y0 = std::numeric_limits<float>::infinity();
    float x1 = -std::numeric_limits<float>::infinity();
    float y1 = -std::numeric_limits<float>::infinity();
    void add(float x, float y, float grow) {
        x0 = std::min(x0, x - grow);
        y0 = std::min(y0, y - grow);
        x1 = std::max(x1, x + grow);
        y1 = std::max(y1, y + grow);
    }
    // Rectangles without area are skipped, or a command clipped away entirely would stretch the
    // box to wherever its empty rectangle lies. The negated test also drops NaN sizes.
    void add(const Rect& r) {
        if (!(r.w > 0 && r.h > 0))
            return;
        add(r.x, r.y, 0);
        add(r.x + r.w, r.y + r.h, 0);
    }
    bool empty() const { return !(x1 > x0 && y1 > y0); }
    Rect rect() const { return empty() ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0}; }
};

// For a nonzero turn, takes the square around the circle through the corners, which holds at
// whatever angle: a 30 x 40 picture gives half = 25 and a 50 x 50 square on the same centre.
// Negative sizes are first made positive, with the corner moved to match.
Rect turned(const Rect& r, float degrees) {
    const float w = std::abs(r.w), h = std::abs(r.h);
    const float x = std::min(r.x, r.x + r.w), y = std::min(r.y, r.y + r.h);
    if (degrees == 0)
        return {x, y, w, h};
    const float half = std::hypot(w, h) / 2;
    return {x + w / 2 - half, y + h / 2 - half, 2 * half, 2 * half};
}

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

Rect cut(const Rect& r, const std::optional<Rect>& clip) {
    return clip ? r.intersect(grown(*clip, kMargin)) : r;
}

// These commands name their picture instead of holding it, so two equal commands can still show
// different frames.
bool draws_runtime_picture(const DrawCommand& c) {
    if (const auto* d = std::get_if<DrawImage>(&c))
        return RuntimeImages::is_runtime_name(d->sprite);
    if (const auto* d = std::get_if<DrawSprite>(&c))
        return RuntimeImages::is_runtime_name(d->sprite);
    if (const auto* d = std::get_if<DrawParticles>(&c))
        return RuntimeImages::is_runtime_name(d->sprite);
    if (const auto* d = std::get_if<DrawLine>(&c))
        return RuntimeImages::is_runtime_name(d->texture);
    return false;
}
} // namespace

Rect command_bounds(const DrawCommand& command, TextMeasurer& measurer) {
    return std::visit(
        [&measurer](const auto& c) -> Rect {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, DrawImage>) {
                return cut(grown(turned(c.rect, c.rotation), kMargin), c.clip);
            } else if constexpr (std::is_same_v<T, DrawText>) {
                // The run's line box with an em's room for slanted and tall glyphs.
                const float em = std::abs(c.font_size);
                const float w = measurer.width(c.text, c.font_size, c.bold, c.italic);
                const float h = measurer.line_height(c.font_size);
                return cut({c.position.x - em, c.position.y - em, w + 2 * em, h + 2 * em}, c.clip);
            } else if constexpr (std::is_same_v<T, DrawSprite>) {
                const float half = std::hypot(c.size.x, c.size.y) / 2 + kMargin;
                return {c.center.x - half, c.center.y - half, 2 * half, 2 * half};
            } else if constexpr (std::is_same_v<T, DrawLine>) {
                Box b;
                const float grow = std::max(std::abs(c.start_width), std::abs(c.end_width)) + kMargin;
                for (const Vec2& p : c.points)
                    b.add(p.x, p.y, grow);
                return b.rect();
            } else {
                Box b;
                for (const auto& q : c.quads)
                    b.add(q.center.x, q.center.y, std::abs(q.size) / 2 + kMargin);
                return b.rect();
            }
        },
        command);
}

std::optional<Rect> damaged_area(const DrawList& before, const DrawList& after, bool pictures_changed,
                                 TextMeasurer& measurer) {
    // Commands are paired by index, so lists of different lengths cannot be matched; the check
    // also keeps before.commands[i] in range below.
    if (!(before.screen_size == after.screen_size) || !(before.viewport == after.viewport) ||
        !(before.clear_color == after.clear_color) || !(before.letterbox_color == after.letterbox_color) ||
        before.commands.size() != after.commands.size())
        return std::nullopt;
    Box damage;
    for (std::size_t i = 0; i < after.commands.size(); ++i) {
        const DrawCommand& a = before.commands[i];
        const DrawCommand& b = after.commands[i];
        if (a == b && !(pictures_changed && draws_runtime_picture(b)))
            continue;
        damage.add(command_bounds(a, measurer));
        damage.add(command_bounds(b, measurer));
    }
    // Changes that cover no pixels end here too. An empty rectangle means nothing to paint, unlike
    // nullopt, which means paint everything.
    if (damage.empty())
        return Rect{};
    const Rect screen{0, 0, after.screen_size.x, after.screen_size.y};
    const Rect r = damage.rect().intersect(screen);
    // At 1920 x 1080 the limit is 1,244,160 pixels: a full-width band 600 high is painted alone,
    // one 700 high repaints the window.
    if (r.w * r.h > kWholeShare * screen.w * screen.h)
        return std::nullopt;
    return r;
}

} // namespace nubio
