#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sdl/scaled_pictures.h"
#include "engine/render/sdl/ttf_fonts.h"
#include "engine/resources/resource_manager.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace nubio {

/// Draws draw lists onto one SDL_Renderer (a window's, or a software renderer on a surface), keeping the
/// textures of pictures and text runs made for that renderer.
class SdlPainter {
  public:
    /// Not owned: the renderer, fonts and resources must outlive the painter.
    SdlPainter(SDL_Renderer* renderer, TtfFonts& fonts, ResourceManager& resources);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Clears to the list's colour and draws its commands in order (no present).
    void paint(const DrawList& list);
    /// The same inside damage only (window pixels; the whole target when none): what lies outside is left as
    /// it is, so a target that keeps the last frame needs only the changed rectangles painted again.
    void paint_part(const DrawList& list, const std::optional<SDL_Rect>& damage);
    /// Number of text textures kept (for tests of the cache bound).
    std::size_t cached_texts() const { return texts_.size(); }

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        bool missing = false;
        // The decoded file, kept on the software renderer for the copies made to the drawn size.
        std::shared_ptr<const RgbaImage> source;
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr; // plain glyphs, white: tinted when drawn
        SDL_Texture* colour = nullptr;  // colour emoji, drawn untinted
        int width = 0;
        int height = 0;
        std::uint64_t used = 0;
    };

    Picture& picture(const std::string& sprite);
    SDL_Texture* upload(const void* rgba, int width, int height, SDL_Texture* reuse, bool linear);
    const TextTexture* text_texture(const std::string& text, float size, bool bold, bool italic);
    SDL_Texture* texture_of(SDL_Surface* surface);
    void blit_text(const TextTexture& t, int x, int y, SDL_Color c);
    SDL_Texture* corner_texture();
    /// The disc's four quarters scaled to radius (a 2 radius square), made once; null where none is needed.
    SDL_Texture* corner_at(int radius);
    SDL_Texture* white_texture();
    bool set_clip(const std::optional<Rect>& clip);
    // Back to no clip but the damage.
    void reset_clip();

    void draw_image(const DrawImage& d);
    void draw_text(const DrawText& d);
    void draw_sprite(const DrawSprite& d);
    void draw_line(const DrawLine& d);
    void draw_particles(const DrawParticles& d);
    void letterbox(const Rect& scene, SDL_Color c);
    void fill_snapped(const SDL_Rect& r, SDL_Color c);
    /// The pixels a command's clip lets it draw (with the damage), or none.
    std::optional<SDL_Rect> drawn_clip(const std::optional<Rect>& clip) const;
    /// Notes what the opaque flat rectangles drawn shortly after command index overwrite, when that command
    /// is a flat fill (blended, or on the software renderer opaque too): its fills then skip those pixels.
    void find_cover(const DrawList& list, std::size_t index);
    /// Notes the parts of bounds that opaque flat rectangles among the commands from index on overwrite.
    void collect_covers(const DrawList& list, std::size_t from, const SDL_Rect& bounds);
    /// Fills r less what the noted covers overwrite (the draw colour and blend mode already set).
    void fill_uncovered(const SDL_Rect& r);
    void fill_rect(const Rect& r, SDL_Color c, float rotation);
    void textured_rect(SDL_Texture* t, const Rect& r, SDL_Color c, float rotation, bool flip_x, bool flip_y);
    // A picture over a rectangle: on the software renderer it is drawn from a copy of the drawn size when
    // there is one.
    void picture_rect(Picture& p, const std::string& sprite, const Rect& r, SDL_Color c, float rotation,
                      bool flip_x, bool flip_y);
    void sliced(const Picture& p, const Rect& r, SDL_Color c);
    void rounded(const Rect& r, float radius, SDL_Color c);
    /// A rounded rectangle as triangles (turned, or textured), its vertices moved back by shift.
    void rounded_polygon(const Rect& r, float radius, SDL_Color c, float rotation, SDL_Texture* t,
                         SDL_FPoint shift = {0, 0});
    /// A picture with rounded corners, upright, from a kept copy (software renderer).
    void rounded_picture(Picture& p, const std::string& sprite, const Rect& r, float radius, SDL_Color c,
                         const std::optional<Rect>& clip);
    void placeholder(const Rect& r, const std::string& sprite, const Color& tint, float rotation);
    /// Whether the list starts with a large turned world picture whose frame may be kept (software renderer,
    /// whole paints).
    bool layer_candidate(const DrawList& list) const;
    /// Puts back the frame kept after the clear and the same leading picture; false when none fits (the
    /// picture's copy of its drawn size must still be there, as drawing it would have used it).
    bool restore_layer(const DrawList& list);
    /// Keeps the frame as it stands after the clear and the leading picture.
    void keep_layer(const DrawList& list);

    SDL_Renderer* renderer_;
    std::unique_ptr<ScaledPictures> scaled_; // the software renderer's copies; null on a window's renderer
    std::shared_ptr<const RgbaImage> corner_source_; // the disc's pixels, for its copies
    TtfFonts& fonts_;
    ResourceManager& resources_;
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_map<std::string, TextTexture> texts_;
    SDL_Texture* corner_ = nullptr;
    // The disc's quarters scaled to a corner radius (software renderer), by radius; a few sizes at most.
    static constexpr std::size_t kMaxCornerSizes = 64;
    std::unordered_map<int, SDL_Texture*> corners_;
    // Rounded pictures as drawn (software renderer), by picture, version, place, size and tint; past the soft
    // limit those not drawn in the last frame are dropped (a scrolling grid leaves a copy per place).
    struct RoundedCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;
    };
    static constexpr int kMaxRoundedSide = 1024;
    static constexpr std::size_t kRoundedSoftLimit = 64;
    std::unordered_map<std::string, RoundedCopy> rounded_;
    SDL_Texture* white_ = nullptr;
    Vec2 screen_;
    std::optional<SDL_Rect> damage_;
    float ui_scale_ = 1;
    std::uint64_t frame_ = 0;
    // Commands looked through for opaque rectangles over a fill, the parts of them kept, and the pieces a
    // fill may be cut into (past it a cover is left out: the fill then paints those pixels too).
    static constexpr std::size_t kCoverLookAhead = 64;
    static constexpr std::size_t kMaxPieces = 128;
    static constexpr int kMinCutWidth = 256;
    std::array<SDL_Rect, 32> cover_{};
    std::size_t cover_count_ = 0;
    // The frame after the clear and a large turned world picture that starts the list (the A4 sheet of a
    // concept map): SDL's software renderer turns the whole picture on every draw, so a frame that starts
    // the same way starts from this copy, pixel for pixel what the draw gives. Kept only when the picture
    // was drawn from its copy of the drawn size.
    struct Layer {
        DrawSprite sprite;
        Color clear;
        Vec2 screen;
        std::uint64_t version = 0;
        SDL_Texture* texture = nullptr;
    };
    static constexpr float kLayerMinPixels = 1'000'000;
    std::optional<Layer> layer_;
    bool drew_from_copy_ = false;
};

/// Writes a less b as up to four rectangles into out (room entries); a when room is too small to split.
/// Returns how many were written.
std::size_t subtract_rect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect* out, std::size_t room);

/// Writes the name of a missing picture to the log once per process.
void log_missing_picture_once(const std::string& sprite, const std::string& why);

} // namespace nubio
