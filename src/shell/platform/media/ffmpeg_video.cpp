#include "shell/platform/media/ffmpeg_video.h"

#include "shell/platform/media/media_log.h"

#include <algorithm>
#include <cmath>

namespace nubio {

namespace {
// A catch-up after a long frame converts only the frame it lands on; more than this many are skipped over.
constexpr int kMaxCatchUpFrames = 30;
} // namespace

FfmpegVideoPlayer::FfmpegVideoPlayer(ResourceManager& resources, VideoPlugin& plugin)
    : resources_(resources), plugin_(plugin) {}

FfmpegVideoPlayer::~FfmpegVideoPlayer() = default;

void FfmpegVideoPlayer::close() {
    decoder_.reset();
    rgba_.clear();
    width_ = height_ = 0;
    source_width_ = source_height_ = 0;
    frame_index_ = 0;
    decoded_ = 0;
    clock_ = 0;
    shown_clock_ = 0;
    prepared_ = false;
    playing_ = false;
    ++serial_;
}

void FfmpegVideoPlayer::set_source(std::string_view name) {
    close();
    source_ = std::string(name);
}

bool FfmpegVideoPlayer::has_video() const {
    return decoder_ != nullptr;
}

Outcome FfmpegVideoPlayer::prepare() {
    if (prepared_)
        return decoder_ ? Outcome::success() : Outcome(Error{"no video for '" + source_ + "'"});
    close();
    prepared_ = true;
    ResourceFile file = resources_.resolve(ResourceKind::Video, source_);
    if (!file.ok()) {
        media_log_once("video:" + source_, "video '" + source_ + "' not shown: " + file.error);
        return Error{file.error};
    }
    auto fail = [&](const std::string& why) -> Outcome {
        media_log_once("video:" + source_, "video '" + source_ + "' not shown: " + why);
        return Error{why};
    };
    std::unique_ptr<VideoDecoder> d = plugin_.CreateDecoder();
    if (!d)
        return fail("no video decoder (FFmpeg plugin " + plugin_.status() + ")");
    std::string why;
    if (!d->open(file.path.string(), why))
        return fail(why);
    frame_duration_ = d->frame_duration();
    const int w = d->width(), h = d->height();
    source_width_ = w;
    source_height_ = h;
    ApplyOutputSize();
    decoder_ = std::move(d);
    if (!decode_next(true)) {
        decoder_.reset();
        width_ = height_ = 0;
        return fail("no frame could be decoded");
    }
    return Outcome::success();
}

bool FfmpegVideoPlayer::decode_next(bool convert) {
    if (convert)
        ApplyOutputSize();
    const VideoDecoder::Decoded got = decoder_->next(convert ? &rgba_ : nullptr, width_, height_);
    if (got == VideoDecoder::Decoded::None)
        return false;
    ++decoded_;
    frame_index_ = decoded_ - 1;
    if (got == VideoDecoder::Decoded::Picture)
        ++serial_;
    return true;
}

bool FfmpegVideoPlayer::rewind() {
    if (!decoder_ || !decoder_->rewind())
        return false;
    decoded_ = 0;
    frame_index_ = 0;
    clock_ = 0;
    return true;
}

void FfmpegVideoPlayer::seek_frame(std::int64_t frame) {
    if (!prepared_)
        prepare();
    if (!decoder_)
        return;
    frame = std::max<std::int64_t>(0, frame);
    if (!rewind())
        return;
    for (std::int64_t i = 0; i <= frame; ++i)
        if (!decode_next(i == frame))
            break;
    clock_ = double(frame_index_) * frame_duration_;
    shown_clock_ = clock_;
}

void FfmpegVideoPlayer::ApplyOutputSize() {
    if (source_width_ <= 0 || source_height_ <= 0)
        return;
    const int most = std::min(source_width_, kMaxWidth);
    width_ = wanted_width_ > 0 ? std::clamp(wanted_width_, std::min(16, most), most) : most;
    height_ = std::max(1, int(std::lround(double(source_height_) * width_ / source_width_)));
}

void FfmpegVideoPlayer::set_output_width(int pixels) {
    // The frame shown keeps its size: the next one converted takes the new width.
    wanted_width_ = std::max(0, pixels);
}

void FfmpegVideoPlayer::set_shown_rate(double per_second) {
    shown_interval_ = per_second > 0 ? 1.0 / per_second : 0;
}

double FfmpegVideoPlayer::seconds_to_next_shown() const {
    if (!playing_ || !decoder_)
        return 0;
    const double next_frame = double(frame_index_ + 1) * frame_duration_ - clock_;
    const double next_shown = shown_clock_ + shown_interval_ - clock_;
    return std::max(0.0, std::max(next_frame, next_shown));
}

void FfmpegVideoPlayer::play() {
    if (!prepared_)
        prepare();
    playing_ = decoder_ != nullptr;
}

void FfmpegVideoPlayer::stop() {
    playing_ = false;
    if (decoder_)
        seek_frame(0);
}

void FfmpegVideoPlayer::update(double dt) {
    if (!playing_ || !decoder_ || !(dt > 0))
        return;
    clock_ += dt;
    auto target = std::int64_t(clock_ / frame_duration_ + 1e-9);
    std::int64_t behind = target - frame_index_;
    if (behind <= 0)
        return;
    // After a long stall the video slows down instead of decoding a burst of frames in one loop step;
    // frames passed over are decoded without conversion, only the one shown is turned into RGBA.
    if (behind > kMaxCatchUpFrames) {
        behind = kMaxCatchUpFrames;
        clock_ = double(frame_index_ + behind) * frame_duration_;
    }
    // Under a shown-rate cap the frame landed on is converted only once the interval since the last shown one
    // has passed; until then the picture keeps the frame it has.
    const bool due = shown_interval_ <= 0 || clock_ - shown_clock_ >= shown_interval_ - 1e-9;
    for (std::int64_t i = 0; i < behind; ++i) {
        bool last = i + 1 == behind;
        if (decode_next(last && due)) {
            if (last && due)
                shown_clock_ = clock_;
            continue;
        }
        if (!looping_) {
            playing_ = false;
            return;
        }
        // Loop: go back to the first frame and carry the rest of the clock over.
        double over = clock_ - double(frame_index_ + 1) * frame_duration_;
        if (!rewind() || !decode_next(true)) {
            playing_ = false;
            return;
        }
        clock_ = std::max(0.0, over);
        shown_clock_ = 0;
        return;
    }
}

} // namespace nubio
