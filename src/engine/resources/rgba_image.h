#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nubio {

/// A picture in memory: 8-bit RGBA, rows top to bottom, no padding, straight (not premultiplied) alpha.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// An image of the given size filled with one colour.
    static RgbaImage filled(int width, int height, std::uint32_t rgba);
    /// Whether the image holds no pixels.
    bool empty() const { return width <= 0 || height <= 0; }
    /// The four bytes of one pixel (no bounds check).
    const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
    std::uint8_t* at(int x, int y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
};

/// The outcome of reading a picture: the image, or why it could not be read.
struct LoadedImage {
    RgbaImage image;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Decodes a PNG file (any colour type) into RGBA.
LoadedImage load_png(const std::filesystem::path& file);

/// Decodes PNG bytes held in memory into RGBA.
LoadedImage decode_png(const std::vector<std::uint8_t>& bytes);

/// Encodes an image as an 8-bit RGB PNG in memory (alpha dropped, no interlacing); empty on failure.
std::string encode_png_rgb(const RgbaImage& image);

/// Writes an RGBA image as a PNG file; the error text, empty on success.
std::string save_png(const std::filesystem::path& file, const RgbaImage& image);

} // namespace nubio
