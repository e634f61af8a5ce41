/*
 * Caches shrunken textures under an id made of picture key and size, and owns each one until it is
 * evicted, replaced or destroyed with the cache. begin_frame() sets the clock that get() stamps on
 * the copies it returns, so it has to run before the frame's first get(). A null from get() leaves
 * the caller to draw the picture another way.
 */
#include "engine/render/sdl/scaled_pictures.h"

#include "engine/resources/rgba_scale.h"

namespace nubio {

ScaledPictures::~ScaledPictures() {
    for (auto& [key, c] : copies_)
        if (c.texture)
            SDL_DestroyTexture(c.texture);
}

void ScaledPictures::begin_frame(std::uint64_t frame) {
    frame_ = frame;
    made_this_frame_ = 0;
    for (auto it = copies_.begin(); it != copies_.end();) {
        // A copy last drawn in frame 10 survives frame 100 and goes in frame 101. The subtraction
        // is unsigned, so frame numbers must not run backwards.
        if (frame_ - it->second.used > kIdleFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            pixels_ -= it->second.pixels;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

void ScaledPictures::drop_oldest() {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
        if (oldest == copies_.end() || it->second.used < oldest->second.used)
            oldest = it;
    if (oldest == copies_.end())
        return;
    if (oldest->second.texture)
        SDL_DestroyTexture(oldest->second.texture);
    pixels_ -= oldest->second.pixels;
    copies_.erase(oldest);
}

SDL_Texture* ScaledPictures::get(const std::string& key, std::uint64_t version, const RgbaImage& source,
                                 int width, int height) {
    if (width <= 0 || height <= 0 || width > source.width || height > source.height ||
        (width == source.width && height == source.height))
        return nullptr;
    const std::string id = key + '@' + std::to_string(width) + 'x' + std::to_string(height);
    auto it = copies_.find(id);
    if (it != copies_.end() && it->second.version == version && it->second.texture) {
        it->second.used = frame_;
        return it->second.texture;
    }
    const std::size_t pixels = std::size_t(width) * height;
    if (made_this_frame_ >= kNewPerFrame || pixels > kMaxPixels)
        return nullptr;
    // Counted before the work, so a failed scale or upload uses up the frame's allowance too.
    ++made_this_frame_;
    RgbaImage small = scale_down_rgba(source, width, height);
    SDL_Texture* t = small.empty() ? nullptr : upload_(small);
    if (!t)
        return nullptr;
    // An outdated version is replaced only once its successor exists, and leaves first so that its
    // pixels do not count against the new copy's room.
    if (it != copies_.end()) {
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        pixels_ -= it->second.pixels;
        copies_.erase(it);
    }
    while (!copies_.empty() && pixels_ + pixels > kMaxPixels)
        drop_oldest();
    copies_[id] = Copy{t, version, frame_, pixels};
    pixels_ += pixels;
    return t;
}

} // namespace nubio
