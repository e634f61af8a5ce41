/*
 * Copies a player's current frame into the shared runtime images under a name that a process-wide
 * counter keeps unique. The player's frame serial tells sync() whether there is anything new, and
 * the destructor takes the entry out again.
 */
#include "shell/platform/media/video_picture.h"

#include "engine/resources/runtime_images.h"

#include <atomic>

namespace nubio {

VideoPicture::VideoPicture(const VideoPlayer& player) : player_(player) {
    static std::atomic<int> next{0};
    name_ = "runtime:video/" + std::to_string(++next);
}

VideoPicture::~VideoPicture() { RuntimeImages::shared().remove(name_); }

bool VideoPicture::sync() {
    if (player_.frame_serial() == last_serial_)
        return false;
    last_serial_ = player_.frame_serial();
    const auto& px = player_.frame_rgba();
    int w = player_.width(), h = player_.height();
    // The serial is already stored, so an unusable frame drops the old picture once and is not
    // looked at again until the serial changes.
    if (w <= 0 || h <= 0 || px.size() < std::size_t(w) * h * 4) {
        RuntimeImages::shared().remove(name_);
        return false;
    }
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.pixels.assign(px.begin(), px.begin() + std::ptrdiff_t(w) * h * 4);
    RuntimeImages::shared().put(name_, std::move(img));
    return true;
}

} // namespace nubio
