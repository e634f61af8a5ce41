#pragma once

#include "engine/resources/rgba_image.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace nubio {

/// Copies of pictures made smaller to the exact size they are drawn at, for SDL's software renderer: it
/// blends an unscaled copy many times faster than it scales and blends the original, and the copy is
/// averaged rather than sampled, so a large picture drawn small does not flicker. A copy not drawn for a
/// while is dropped; a frame makes only a few new copies (many pieces growing at once are drawn scaled
/// for those frames instead).
class ScaledPictures {
  public:
    /// Makes an SDL texture of an RGBA image (the painter's own upload).
    using Upload = std::function<SDL_Texture*(const RgbaImage&)>;

    /// Frames a copy is kept without being drawn.
    static constexpr std::uint64_t kIdleFrames = 90;
    /// New copies a frame may make.
    static constexpr int kNewPerFrame = 8;
    /// Pixels all copies may hold together (beyond it the least recently drawn go first).
    static constexpr std::size_t kMaxPixels = std::size_t(16) << 20;

    explicit ScaledPictures(Upload upload) : upload_(std::move(upload)) {}
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    /// Starts a frame: drops the copies left idle too long.
    void begin_frame(std::uint64_t frame);
    /// The copy of a picture (named by key, at version) at width x height, made now when needed and allowed;
    /// null when it is not smaller than the source in both sides, or not made this frame.
    SDL_Texture* get(const std::string& key, std::uint64_t version, const RgbaImage& source, int width,
                     int height);
    /// Copies kept.
    std::size_t size() const { return copies_.size(); }

  private:
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t used = 0;
        std::size_t pixels = 0;
    };
    void drop_oldest();

    Upload upload_;
    std::unordered_map<std::string, Copy> copies_;
    std::uint64_t frame_ = 0;
    int made_this_frame_ = 0;
    std::size_t pixels_ = 0;
};

} // namespace nubio
