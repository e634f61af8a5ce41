#pragma once

#include "shell/platform/video.h"

#include <cstdint>
#include <string>

namespace nubio {

// Shows a player's frames as a picture that any Image or Sprite can draw by name: each sync() copies a new
// frame into the runtime pictures under "runtime:video/<id>". The picture goes away with this object.
class VideoPicture {
  public:
    // Follows the player (not owned; it must outlive this object).
    explicit VideoPicture(const VideoPlayer& player);
    ~VideoPicture();
    VideoPicture(const VideoPicture&) = delete;
    VideoPicture& operator=(const VideoPicture&) = delete;

    // The sprite name to draw; its picture is absent (drawn as nothing by sync) while there is no frame.
    const std::string& sprite() const { return name_; }
    // Publishes the player's frame when it changed; true when a new frame was published.
    bool sync();

  private:
    const VideoPlayer& player_;
    std::string name_;
    std::uint64_t last_serial_ = ~std::uint64_t(0);
};

} // namespace nubio
