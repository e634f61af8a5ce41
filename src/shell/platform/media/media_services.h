#pragma once

#include <memory>

namespace nubio {

class Tts;
class Browser;
class VideoService;
class RecordingTts;
class RecordingBrowser;
class FakeVideoService;

// Installs the Linux speech (espeak-ng heard through SDL_mixer), browser (xdg-open) and video (FFmpeg)
// services into services() for its lifetime; the previous ones come back afterwards. Speech is heard only
// once the app's SDL_mixer audio device is open.
class LinuxMedia {
  public:
    LinuxMedia();
    ~LinuxMedia();
    LinuxMedia(const LinuxMedia&) = delete;
    LinuxMedia& operator=(const LinuxMedia&) = delete;

    Tts& tts();
    Browser& browser();
    VideoService& video();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Installs recording fakes of speech and the browser with the FFmpeg video service (headless runs: nothing is
// spoken or opened, but the preview videos play on the frame clock, so a headless screenshot or recording
// shows them as the window does); the previous ones come back afterwards.
class HeadlessMedia {
  public:
    HeadlessMedia();
    ~HeadlessMedia();
    HeadlessMedia(const HeadlessMedia&) = delete;
    HeadlessMedia& operator=(const HeadlessMedia&) = delete;

    RecordingTts& tts();
    RecordingBrowser& browser();
    VideoService& video();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Installs recording fakes of speech, browser and video into services() for its lifetime (tests); the
// previous ones come back afterwards.
class FakeMedia {
  public:
    FakeMedia();
    ~FakeMedia();
    FakeMedia(const FakeMedia&) = delete;
    FakeMedia& operator=(const FakeMedia&) = delete;

    RecordingTts& tts();
    RecordingBrowser& browser();
    FakeVideoService& video();

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace nubio
