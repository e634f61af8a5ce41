/*
 * Fills, reads and writes 8-bit RGBA pictures, using libpng for the files. load_png and decode_png
 * differ only in where the header is read from; both hand the opened png_image to finish_read,
 * which checks the size, decodes and releases it. Writing checks first that the pixel buffer is as
 * long as width and height demand.
 */
#include "engine/resources/rgba_image.h"

#include <png.h>

#include <cstring>

namespace nubio {

RgbaImage RgbaImage::filled(int width, int height, std::uint32_t rgba) {
    RgbaImage img;
    if (width <= 0 || height <= 0)
        return img;
    img.width = width;
    img.height = height;
    img.pixels.resize(std::size_t(width) * height * 4);
    // The colour is 0xRRGGBBAA whatever the machine's byte order: 0xFF000080 gives the bytes 255,
    // 0, 0, 128.
    const std::uint8_t px[4] = {std::uint8_t(rgba >> 24), std::uint8_t(rgba >> 16), std::uint8_t(rgba >> 8),
                                std::uint8_t(rgba)};
    for (std::size_t i = 0; i < img.pixels.size(); i += 4)
        std::memcpy(&img.pixels[i], px, 4);
    return img;
}

namespace {

// Pictures beyond this side are refused: a corrupted or hostile header must not make us allocate gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

LoadedImage finish_read(png_image& png) {
    LoadedImage out;
    // Checked before the pixels are allocated, which at 16384 x 16384 x 4 bytes take 1 GiB at
    // most. Returning without decoding needs png_image_free, as the header read left libpng state
    // behind.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        out.error = "picture size out of range";
        return out;
    }
    // PNG_IMAGE_SIZE counts channels from format, so this must be set before the buffer is sized.
    png.format = PNG_FORMAT_RGBA;
    out.image.width = int(png.width);
    out.image.height = int(png.height);
    out.image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.image.pixels.data(), 0, nullptr)) {
        out.error = png.message;
        // A partly decoded picture is dropped, so an error comes with an empty image.
        out.image = {};
        png_image_free(&png);
    }
    return out;
}

} // namespace

LoadedImage load_png(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        LoadedImage out;
        out.error = "cannot read PNG " + file.string() + ": " + png.message;
        return out;
    }
    return finish_read(png);
}

LoadedImage decode_png(const std::vector<std::uint8_t>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        LoadedImage out;
        out.error = std::string("cannot decode PNG: ") + (bytes.empty() ? "no data" : png.message);
        return out;
    }
    return finish_read(png);
}

std::string save_png(const std::filesystem::path& file, const RgbaImage& image) {
    // libpng reads width x height x 4 bytes without knowing the buffer's length, so a shorter one
    // must stop here.
    if (image.empty() || image.pixels.size() < std::size_t(image.width) * image.height * 4)
        return "no picture to write";
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr))
        return "cannot write PNG " + file.string() + ": " + png.message;
    return {};
}

namespace {
void append_png_bytes(png_structp png, png_bytep data, png_size_t length) {
    // The io pointer is the string given to png_set_write_fn in encode_png_rgb.
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void flush_nothing(png_structp) {}
} // namespace

std::string encode_png_rgb(const RgbaImage& image) {
    if (image.empty() || image.pixels.size() < std::size_t(image.width) * image.height * 4)
        return {};
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below jumps back to this setjmp, which then returns non-zero;
    // the branch frees the structs and drops the partial output.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, append_png_bytes, flush_nothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The rows hold RGBA: the fourth byte of each pixel is a filler libpng leaves out.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.pixels.data() + std::size_t(y) * image.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace nubio
