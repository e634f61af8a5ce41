#pragma once

#include "shell/platform/media/video_decoder.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nubio {

// Opens the FFmpeg video plugin (the module libnubio_video_ffmpeg.so) the first time a decoder is asked
// for, so the app's start does not load FFmpeg's libraries. A plugin that cannot be opened writes one log
// line and gives no decoders: no video plays, and the screens go on without their previews and intro videos.
class VideoPlugin {
  public:
    // The module's file name.
    static constexpr const char* kFileName = "libnubio_video_ffmpeg.so";

    // Looks at these files in order and opens the first that exists.
    explicit VideoPlugin(std::vector<std::filesystem::path> candidates);
    VideoPlugin(const VideoPlugin&) = delete;
    VideoPlugin& operator=(const VideoPlugin&) = delete;

    // The process-wide plugin, looked for in DefaultCandidates().
    static VideoPlugin& shared();
    // $NUBIO_VIDEO_PLUGIN when set (that file only); else beside the executable, then the build tree's module
    // (where the tests, which run from other folders, find it).
    static std::vector<std::filesystem::path> DefaultCandidates();

    // A new decoder, or null when the plugin cannot be opened (the first call opens it).
    std::unique_ptr<VideoDecoder> CreateDecoder();
    // Whether the plugin is open (opening it when not tried yet), and the file opened or why none was.
    bool loaded();
    std::string status();

  private:
    void Open();

    std::vector<std::filesystem::path> candidates_;
    std::once_flag once_;
    CreateVideoDecoderFn create_ = nullptr;
    std::string status_;
};

} // namespace nubio
