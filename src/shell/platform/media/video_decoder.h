#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nubio {

// The decoding half of a video player: a file's video stream read frame by frame and turned into RGBA. The
// FFmpeg plugin provides it (a module opened on first use, see video_plugin.h), so this header names no
// FFmpeg type and the app links no FFmpeg library.
class VideoDecoder {
  public:
    // What next() did.
    enum class Decoded { None, Frame, Picture };

    virtual ~VideoDecoder() = default;
    // Opens the file and finds its video stream and decoder; false with the reason in why.
    virtual bool open(const std::string& path, std::string& why) = 0;
    // The frames' own size once open.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Seconds per frame (1/25 when the file does not say).
    virtual double frame_duration() const = 0;
    // Decodes the next frame. With rgba, also converts it to width x height RGBA rows into rgba (Picture);
    // without, or when the conversion fails, the frame is only passed over (Frame). None at the end of the
    // stream or on a decoding error.
    virtual Decoded next(std::vector<std::uint8_t>* rgba, int width, int height) = 0;
    // Goes back to the first frame; false when the file cannot seek.
    virtual bool rewind() = 0;
};

// The plugin's one entry point, looked up by this name: a new decoder (deleted by the caller), or null when
// the plugin was built for another version of this interface.
inline constexpr const char* kVideoDecoderEntry = "nubio_create_video_decoder";
inline constexpr int kVideoDecoderVersion = 1;
using CreateVideoDecoderFn = VideoDecoder* (*)(int version);

} // namespace nubio
