#pragma once

#include "engine/math.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nubio {

// Every coordinate of a draw list is in screen pixels with the origin at the TOP-LEFT corner and
// y growing DOWNWARDS (the convention of raster backends). The engine converts from its y-up spaces.
// Commands are drawn in list order: later commands cover earlier ones.

/// How an image fills its rectangle.
enum class ImageStyle {
    /// The sprite (or a flat colour when sprite is empty) stretched over the rectangle.
    Simple,
    /// Nine-slice: corners kept, edges and centre stretched.
    Sliced,
    /// A flat-coloured or sprite-filled rectangle with rounded corners of corner_radius pixels.
    Rounded,
};

/// A UI rectangle or image.
struct DrawImage {
    Rect rect;          // pixels, top-left origin
    Color color;        // tint, alpha already multiplied by opacity groups
    std::string sprite; // resource path ("Immagini/..."); empty = flat colour
    ImageStyle style = ImageStyle::Simple;
    float corner_radius = 0;  // pixels, for Rounded
    float rotation = 0;       // degrees clockwise on screen, about the rectangle's centre
    std::optional<Rect> clip; // pixels; draw only inside

    bool operator==(const DrawImage&) const = default;
};

/// One styled run of text on one line. position is the top-left corner of the run's line box;
/// the baseline lies at position.y + ascent as reported by the TextMeasurer for font_size.
struct DrawText {
    Vec2 position;
    std::string text;     // UTF-8, no line breaks
    float font_size = 32; // pixels
    bool bold = false;
    bool italic = false;
    Color color;
    std::optional<Rect> clip;

    bool operator==(const DrawText&) const = default;
};

/// A world sprite, already placed by the camera.
struct DrawSprite {
    Vec2 center;        // pixels
    Vec2 size;          // pixels (foreshortened by rotations about x and y)
    float rotation = 0; // degrees clockwise on screen
    std::string sprite; // empty = flat colour
    Color color;
    int sorting_order = 0; // already applied to the list order; kept for the backend's information
    bool flip_x = false;
    bool flip_y = false;

    bool operator==(const DrawSprite&) const = default;
};

/// A polyline (world lines and trails, already placed by the camera).
struct DrawLine {
    std::vector<Vec2> points; // pixels
    float start_width = 1;    // pixels
    float end_width = 1;
    Color start_color;
    Color end_color;
    std::string texture; // tiled along the line when set
    // Where each point sits between the start (0) and the end (1) of the width and colour gradient; empty
    // spreads the gradient by distance along the line. Trails use it to fade by age.
    std::vector<float> gradient;

    bool operator==(const DrawLine&) const = default;
};

/// Particles of one emitter, already placed by the camera: square pictures (or round dots) facing the
/// screen, later ones over earlier ones.
struct DrawParticles {
    struct Quad {
        Vec2 center; // pixels
        float size;  // pixels, width and height
        Color color;

        bool operator==(const Quad&) const = default;
    };
    std::vector<Quad> quads;
    std::string sprite; // empty = a round dot

    bool operator==(const DrawParticles&) const = default;
};

/// One drawing command.
using DrawCommand = std::variant<DrawImage, DrawText, DrawSprite, DrawLine, DrawParticles>;

/// Everything to draw for one frame.
struct DrawList {
    Vec2 screen_size; // pixels of the whole window
    // Where the scene is drawn (pixels, top-left origin); the rest of the window shows letterbox_color. An
    // empty viewport means the whole window.
    Rect viewport;
    Color clear_color{0.93f, 0.95f, 0.97f, 1};
    Color letterbox_color{0.11f, 0.12f, 0.14f, 1};
    std::vector<DrawCommand> commands;

    /// The viewport, or the whole window when none is set.
    Rect scene_rect() const {
        return viewport.w > 0 && viewport.h > 0 ? viewport : Rect{0, 0, screen_size.x, screen_size.y};
    }

    bool operator==(const DrawList&) const = default;
};

} // namespace nubio
