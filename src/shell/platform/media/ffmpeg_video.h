#pragma once

#include "engine/resources/resource_manager.h"
#include "shell/platform/media/video_plugin.h"
#include "shell/platform/video.h"

#include <memory>

namespace nubio {

// Plays videos of the media folder (assets/video/) with FFmpeg's libraries, reached through the video plugin
// (opened on the first prepare; without it no video shows): frames are decoded on the calling thread as
// update() moves the playback clock, scaled to at most kMaxWidth pixels wide and converted to RGBA for the
// app to show as a picture.
class FfmpegVideoPlayer : public VideoPlayer {
  public:
    // Frames wider than this are scaled down: previews are shown small and decoding stays cheap.
    static constexpr int kMaxWidth = 960;

    // Looks sources up in the resources' media folder and decodes them with the plugin's decoders (neither
    // owned).
    explicit FfmpegVideoPlayer(ResourceManager& resources = ResourceManager::shared(),
                               VideoPlugin& plugin = VideoPlugin::shared());
    ~FfmpegVideoPlayer() override;
    FfmpegVideoPlayer(const FfmpegVideoPlayer&) = delete;
    FfmpegVideoPlayer& operator=(const FfmpegVideoPlayer&) = delete;

    void set_source(std::string_view name) override;
    const std::string& source() const override { return source_; }
    Outcome prepare() override;
    bool is_prepared() const override { return prepared_; }
    bool has_video() const override;
    void play() override;
    void pause() override { playing_ = false; }
    void stop() override;
    void seek_frame(std::int64_t frame) override;
    bool is_playing() const override { return playing_; }
    void set_looping(bool loop) override { looping_ = loop; }
    void update(double dt) override;
    std::int64_t frame_index() const override { return frame_index_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    const std::vector<std::uint8_t>& frame_rgba() const override { return rgba_; }
    std::uint64_t frame_serial() const override { return serial_; }
    void set_shown_rate(double per_second) override;
    void set_output_width(int pixels) override;
    double seconds_to_next_shown() const override;

    // Seconds per frame of the open video (from its frame rate; 1/25 when unknown).
    double frame_duration() const { return frame_duration_; }

  private:
    bool decode_next(bool convert);
    // Sets width_ and height_ from the source's size and the wanted width.
    void ApplyOutputSize();
    bool rewind();
    void close();

    ResourceManager& resources_;
    VideoPlugin& plugin_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::string source_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t serial_ = 0;
    std::int64_t frame_index_ = 0;
    std::int64_t decoded_ = 0;
    double clock_ = 0;
    double frame_duration_ = 1.0 / 25;
    // The least clock time between two shown frames (0: none), and the clock of the last one shown.
    double shown_interval_ = 0;
    double shown_clock_ = 0;
    int width_ = 0;
    // The width asked for by set_output_width (0: kMaxWidth), and the decoded frames' own size.
    int wanted_width_ = 0;
    int source_width_ = 0;
    int source_height_ = 0;
    int height_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
    bool looping_ = true;
};

// Makes FFmpeg players on the shared resources.
class FfmpegVideoService : public VideoService {
  public:
    std::unique_ptr<VideoPlayer> create_player() override { return std::make_unique<FfmpegVideoPlayer>(); }
};

} // namespace nubio
