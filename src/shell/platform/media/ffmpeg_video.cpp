#include "shell/platform/media/ffmpeg_video.h"

#include "shell/platform/media/media_log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <mutex>

namespace nubio {

namespace {
// A catch-up after a long frame converts only the frame it lands on; more than this many are skipped over.
constexpr int kMaxCatchUpFrames = 30;
// Frames beyond this side are refused (a damaged header must not allocate gigabytes).
constexpr int kMaxSide = 8192;

void quiet_ffmpeg() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

std::string av_error_text(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}
} // namespace

struct FfmpegVideoPlayer::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    int stream = -1;
    bool flushed = false;

    ~Decoder() {
        if (sws)
            sws_freeContext(sws);
        if (packet)
            av_packet_free(&packet);
        if (frame)
            av_frame_free(&frame);
        if (codec)
            avcodec_free_context(&codec);
        if (format)
            avformat_close_input(&format);
    }
};

FfmpegVideoPlayer::FfmpegVideoPlayer(ResourceManager& resources) : resources_(resources) {
    quiet_ffmpeg();
}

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
    auto d = std::make_unique<Decoder>();
    auto fail = [&](const std::string& why) -> Outcome {
        media_log_once("video:" + source_, "video '" + source_ + "' not shown: " + why);
        return Error{why};
    };
    if (int rc = avformat_open_input(&d->format, file.path.c_str(), nullptr, nullptr); rc < 0)
        return fail("cannot open: " + av_error_text(rc));
    if (int rc = avformat_find_stream_info(d->format, nullptr); rc < 0)
        return fail("no stream information: " + av_error_text(rc));
    const AVCodec* codec = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d->stream < 0 || !codec)
        return fail("no video stream");
    AVStream* st = d->format->streams[d->stream];
    d->codec = avcodec_alloc_context3(codec);
    if (!d->codec || avcodec_parameters_to_context(d->codec, st->codecpar) < 0)
        return fail("decoder set-up failed");
    d->codec->thread_count = 2;
    if (int rc = avcodec_open2(d->codec, codec, nullptr); rc < 0)
        return fail("decoder failed: " + av_error_text(rc));
    int w = d->codec->width, h = d->codec->height;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide)
        return fail("frame size out of range");
    d->frame = av_frame_alloc();
    d->packet = av_packet_alloc();
    if (!d->frame || !d->packet)
        return fail("out of memory");
    // The stream's base rate is exact for the constant-rate files we ship; the average (frames over
    // duration) is off for very short clips, so it only stands in when the base rate looks wrong.
    auto fps_of = [](AVRational r) { return r.num > 0 && r.den > 0 ? av_q2d(r) : 0.0; };
    double fps = fps_of(st->r_frame_rate);
    if (fps < 1 || fps > 120)
        fps = fps_of(st->avg_frame_rate);
    frame_duration_ = fps >= 1 && fps <= 240 ? 1.0 / fps : 1.0 / 25;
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
    Decoder& d = *decoder_;
    while (true) {
        int rc = avcodec_receive_frame(d.codec, d.frame);
        if (rc == 0)
            break;
        if (rc != AVERROR(EAGAIN))
            return false;
        if (d.flushed)
            return false;
        rc = av_read_frame(d.format, d.packet);
        if (rc < 0) {
            // End of file: drain the frames the decoder still holds.
            d.flushed = true;
            avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        if (d.packet->stream_index == d.stream)
            avcodec_send_packet(d.codec, d.packet);
        av_packet_unref(d.packet);
    }
    ++decoded_;
    frame_index_ = decoded_ - 1;
    if (convert) {
        ApplyOutputSize();
        AVFrame* f = d.frame;
        d.sws = sws_getCachedContext(d.sws, f->width, f->height, AVPixelFormat(f->format), width_, height_,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (d.sws) {
            rgba_.resize(std::size_t(width_) * height_ * 4);
            uint8_t* dst[4] = {rgba_.data(), nullptr, nullptr, nullptr};
            int stride[4] = {width_ * 4, 0, 0, 0};
            sws_scale(d.sws, f->data, f->linesize, 0, f->height, dst, stride);
            ++serial_;
        }
    }
    av_frame_unref(d.frame);
    return true;
}

bool FfmpegVideoPlayer::rewind() {
    if (!decoder_)
        return false;
    Decoder& d = *decoder_;
    if (av_seek_frame(d.format, d.stream, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(d.format, -1, INT64_MIN, 0, 0, 0) < 0)
        return false;
    avcodec_flush_buffers(d.codec);
    d.flushed = false;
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
