/*
 * Swaps a set of speech, browser and video services into the global services() table and puts the
 * earlier pointers back on destruction. Each owner class keeps its services in a Parts, passes
 * their addresses to install() and stores the returned Slots for restore(). The table holds plain
 * pointers, so nested owners must be destroyed in reverse order; otherwise one puts back pointers
 * to services that are already gone.
 */
#include "shell/platform/media/media_services.h"

#include "shell/platform/media/espeak_tts.h"
#include "shell/platform/media/fake_video.h"
#include "shell/platform/media/ffmpeg_video.h"
#include "shell/platform/media/mixer_pcm_player.h"
#include "shell/platform/media/recording_browser.h"
#include "shell/platform/media/recording_tts.h"
#include "shell/platform/media/xdg_browser.h"
#include "shell/platform/services.h"

namespace nubio {

namespace {
struct Slots {
    Tts* tts;
    Browser* browser;
    VideoService* video;
};

Slots install(Tts* tts, Browser* browser, VideoService* video) {
    Services& s = services();
    Slots previous{s.tts, s.browser, s.video};
    s.tts = tts;
    s.browser = browser;
    s.video = video;
    return previous;
}

// Overwrites the three slots without checking what they hold now, so anything installed in between
// is dropped.
void restore(const Slots& previous) {
    Services& s = services();
    s.tts = previous.tts;
    s.browser = previous.browser;
    s.video = previous.video;
}
} // namespace

struct LinuxMedia::Parts {
    EspeakTts tts{std::make_unique<MixerPcmPlayer>()};
    XdgBrowser browser;
    FfmpegVideoService video;
    Slots previous{};
};

// Parts lives on the heap and is complete before its addresses are published.
LinuxMedia::LinuxMedia() : parts_(std::make_unique<Parts>()) {
    parts_->previous = install(&parts_->tts, &parts_->browser, &parts_->video);
}

LinuxMedia::~LinuxMedia() {
    // Runs before parts_ is destroyed, so the table stops pointing at these services while they
    // still exist.
    restore(parts_->previous);
}

Tts& LinuxMedia::tts() {
    return parts_->tts;
}
Browser& LinuxMedia::browser() {
    return parts_->browser;
}
VideoService& LinuxMedia::video() {
    return parts_->video;
}

struct HeadlessMedia::Parts {
    RecordingTts tts;
    RecordingBrowser browser;
    FfmpegVideoService video;
    Slots previous{};
};

HeadlessMedia::HeadlessMedia() : parts_(std::make_unique<Parts>()) {
    parts_->previous = install(&parts_->tts, &parts_->browser, &parts_->video);
}

HeadlessMedia::~HeadlessMedia() {
    restore(parts_->previous);
}

RecordingTts& HeadlessMedia::tts() {
    return parts_->tts;
}
RecordingBrowser& HeadlessMedia::browser() {
    return parts_->browser;
}
VideoService& HeadlessMedia::video() {
    return parts_->video;
}

// The concrete fakes are kept here so that the accessors can return them with their records, not
// just the plain interfaces.
struct FakeMedia::Parts {
    RecordingTts tts;
    RecordingBrowser browser;
    FakeVideoService video;
    Slots previous{};
};

FakeMedia::FakeMedia() : parts_(std::make_unique<Parts>()) {
    parts_->previous = install(&parts_->tts, &parts_->browser, &parts_->video);
}

FakeMedia::~FakeMedia() {
    restore(parts_->previous);
}

RecordingTts& FakeMedia::tts() {
    return parts_->tts;
}
RecordingBrowser& FakeMedia::browser() {
    return parts_->browser;
}
FakeVideoService& FakeMedia::video() {
    return parts_->video;
}

} // namespace nubio
