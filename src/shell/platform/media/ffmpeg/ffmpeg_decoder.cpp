// The FFmpeg video plugin: a module the app opens the first time it plays a video (video_plugin.h), so the
// loader does not resolve FFmpeg's libraries, and everything they pull in, before the app's main.

#include "shell/platform/media/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <mutex>

namespace nubio {
namespace {

// Frames beyond this side are refused (a damaged header must not allocate gigabytes).
constexpr int kMaxSide = 8192;

std::string av_error_text(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Decodes one file's video stream: open() sets everything up, next() hands out frames in order
// until None, and rewind() makes next() start from the beginning again. A failed open() may leave
// some of the members allocated; they stay owned by the object until it is destroyed.
class FfmpegDecoder final : public VideoDecoder {
  public:
    // open() can stop at any step, so each member is checked on its own.
    ~FfmpegDecoder() override {
        if (sws_)
            sws_freeContext(sws_);
        if (packet_)
            av_packet_free(&packet_);
        if (frame_)
            av_frame_free(&frame_);
        if (codec_)
            avcodec_free_context(&codec_);
        if (format_)
            avformat_close_input(&format_);
    }

    bool open(const std::string& path, std::string& why) override {
        if (int rc = avformat_open_input(&format_, path.c_str(), nullptr, nullptr); rc < 0)
            return fail(why, "cannot open: " + av_error_text(rc));
        if (int rc = avformat_find_stream_info(format_, nullptr); rc < 0)
            return fail(why, "no stream information: " + av_error_text(rc));
        // The search also picks a decoder for the stream, so a stream that no available decoder
        // handles ends here as well.
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec)
            return fail(why, "no video stream");
        AVStream* st = format_->streams[stream_];
        codec_ = avcodec_alloc_context3(codec);
        if (!codec_ || avcodec_parameters_to_context(codec_, st->codecpar) < 0)
            return fail(why, "decoder set-up failed");
        codec_->thread_count = 2;
        if (int rc = avcodec_open2(codec_, codec, nullptr); rc < 0)
            return fail(why, "decoder failed: " + av_error_text(rc));
        width_ = codec_->width;
        height_ = codec_->height;
        if (width_ <= 0 || height_ <= 0 || width_ > kMaxSide || height_ > kMaxSide)
            return fail(why, "frame size out of range");
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        if (!frame_ || !packet_)
            return fail(why, "out of memory");
        // The stream's base rate is exact for the constant-rate files we ship; the average (frames over
        // duration) is off for very short clips, so it only stands in when the base rate looks wrong.
        auto fps_of = [](AVRational r) { return r.num > 0 && r.den > 0 ? av_q2d(r) : 0.0; };
        // The base rate is taken from 1 to 120 and the average from 1 to 240; failing both, 25 is
        // assumed. A base rate of 1000 with an average of 25 gives 1 / 25 = 0.04 s a frame.
        double fps = fps_of(st->r_frame_rate);
        if (fps < 1 || fps > 120)
            fps = fps_of(st->avg_frame_rate);
        frame_duration_ = fps >= 1 && fps <= 240 ? 1.0 / fps : 1.0 / 25;
        return true;
    }

    int width() const override { return width_; }
    int height() const override { return height_; }
    double frame_duration() const override { return frame_duration_; }

    // Asks the decoder for a frame first and feeds it packets only when it wants more input, since
    // one packet need not yield one frame. Returns Picture when RGBA was written, and Frame when
    // the caller wanted no pixels or the scaler could not be set up.
    Decoded next(std::vector<std::uint8_t>* rgba, int width, int height) override {
        if (!codec_)
            return Decoded::None;
        while (true) {
            int rc = avcodec_receive_frame(codec_, frame_);
            if (rc == 0)
                break;
            // EAGAIN means the decoder needs another packet. Any other error ends the stream, and
            // so does EAGAIN once draining has begun, as no more input will come.
            if (rc != AVERROR(EAGAIN) || flushed_)
                return Decoded::None;
            rc = av_read_frame(format_, packet_);
            if (rc < 0) {
                // End of file: drain the frames the decoder still holds.
                flushed_ = true;
                // A null packet switches the decoder to draining: later receive calls return the
                // frames held back, then end of file. A read error takes the same path as the end
                // of the file.
                avcodec_send_packet(codec_, nullptr);
                continue;
            }
            // Packets of other streams, such as sound, are read past and dropped.
            if (packet_->stream_index == stream_)
                avcodec_send_packet(codec_, packet_);
            // The packet is reused for the next read, so its data must be released each time
            // round.
            av_packet_unref(packet_);
        }
        Decoded out = Decoded::Frame;
        if (rgba && width > 0 && height > 0) {
            AVFrame* f = frame_;
            // The context is reused while sizes and formats stay the same and rebuilt when they
            // change. The source size comes from the frame itself, so a change in mid-stream is
            // followed.
            sws_ = sws_getCachedContext(sws_, f->width, f->height, AVPixelFormat(f->format), width, height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (sws_) {
                // Rows are packed without padding: 960 x 540 gives a stride of 3840 bytes and a
                // buffer of 2073600 bytes.
                rgba->resize(std::size_t(width) * height * 4);
                uint8_t* dst[4] = {rgba->data(), nullptr, nullptr, nullptr};
                int stride[4] = {width * 4, 0, 0, 0};
                sws_scale(sws_, f->data, f->linesize, 0, f->height, dst, stride);
                out = Decoded::Picture;
            }
        }
        av_frame_unref(frame_);
        return out;
    }

    bool rewind() override {
        if (!codec_)
            return false;
        // If seeking on the video stream fails, the second call leaves the choice of stream to
        // FFmpeg and accepts a position at or before 0.
        if (av_seek_frame(format_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
            avformat_seek_file(format_, -1, INT64_MIN, 0, 0, 0) < 0)
            return false;
        // The flush discards frames from the old position and takes the decoder out of draining;
        // without it, packets sent after the end would be refused. Clearing flushed_ lets next()
        // read the file again.
        avcodec_flush_buffers(codec_);
        flushed_ = false;
        return true;
    }

  private:
    static bool fail(std::string& why, std::string text) {
        why = std::move(text);
        return false;
    }

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double frame_duration_ = 1.0 / 25;
    bool flushed_ = false;
};

} // namespace
} // namespace nubio

// C linkage and default visibility keep the symbol findable by its plain name in the loaded
// module. A version mismatch yields null, so the app does not call through an interface laid out
// differently. The decoder is created with new and belongs to the caller.
extern "C" __attribute__((visibility("default"))) nubio::VideoDecoder*
nubio_create_video_decoder(int version) {
    if (version != nubio::kVideoDecoderVersion)
        return nullptr;
    static std::once_flag quiet;
    // The log level is global to the FFmpeg libraries, so it is set once and not for each decoder.
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });
    return new nubio::FfmpegDecoder();
}
