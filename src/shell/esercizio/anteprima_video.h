#pragma once

#include "engine/component.h"

#include <memory>
#include <string>

namespace nubio {

class VideoPicture;
class VideoPlayer;

// The preview video of a parameter screen, on the object whose Image shows it (the screen's `video`): the
// screen only names the file of the media folder ("Ninja.mp4"); the preview plays it in a loop on the frame
// clock. Without a video service or without the file nothing is shown (the Image stays transparent, so what
// the layout put behind it shows) and one line is logged.
class AnteprimaVideo : public Component {
  public:
    // A preview shows at most this many new frames a second: plenty for a picture this small, and half the
    // drawing of the files' 25 to 30.
    static constexpr double kImmaginiAlSecondo = 15;

    AnteprimaVideo();
    ~AnteprimaVideo() override;

    // Points the player at a file of the media folder and starts it; the same name again changes nothing.
    void ImpostaSorgente(const std::string& nome);
    // The file named last ("" before any).
    const std::string& Sorgente() const { return sorgente_; }
    // Whether a video is being shown.
    bool HaVideo() const;

    void update(double dt) override;
    void on_destroy() override;

  private:
    void MostraImmagine(bool visibile);
    std::string sorgente_;
    std::unique_ptr<VideoPlayer> player_;
    std::unique_ptr<VideoPicture> immagine_;
    bool avvisato_ = false;
};

} // namespace nubio
