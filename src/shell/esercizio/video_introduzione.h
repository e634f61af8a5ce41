#pragma once

#include "engine/component.h"
#include "engine/sequence.h"

#include <memory>
#include <string>
#include <string_view>

namespace nubio {

class VideoPicture;
class VideoPlayer;

// The intro video a screen plays once before it starts (a sheet's subject, the challenge), on the object
// whose Image shows it: name the file of the media folder, then await `Avvia()`, which prepares the video
// (a frame at a time until the player is ready), pauses it on its first frame and plays it. A missing or
// unreadable file, or no video service, is logged once and `Avvia()` ends at once: the screen goes on without
// it. The picture shows only while there is a frame to show.
class VideoIntroduzione : public Component {
  public:
    VideoIntroduzione();
    ~VideoIntroduzione() override;

    // The media file of a school subject's intro: the subject lower-cased + ".mp4".
    static std::string DellaMateria(std::string_view materia);

    // Points the player at a file of the media folder (nothing is opened yet).
    void ImpostaSorgente(const std::string& nome);
    const std::string& Sorgente() const { return sorgente_; }
    // Prepares, pauses on frame 0 and plays; ends once playback has begun (or at once without a video).
    Task Avvia();
    // The same in two steps, for a screen that shows the paused first frame before playing: prepares and
    // pauses on frame 0 (ends at once without a video; HaVideo() then tells), then Riproduci() plays.
    Task Prepara();
    void Riproduci();
    // Whether a video is being shown.
    bool HaVideo() const;
    // Stops playback and hides the picture.
    void Ferma();

    void update(double dt) override;
    void on_destroy() override;

  private:
    void MostraImmagine(bool visibile);
    std::string sorgente_;
    std::unique_ptr<VideoPlayer> player_;
    std::unique_ptr<VideoPicture> immagine_;
};

} // namespace nubio
