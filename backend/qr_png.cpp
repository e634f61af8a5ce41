/*
 * Encodes the text with libqrencode, draws the resulting modules into a greyscale pixel buffer and
 * has libpng compress that buffer into a string. The whole picture is finished before libpng
 * starts, and libpng delivers its bytes through a callback that appends them to the result.
 */
#include "backend/qr_png.h"

#include <png.h>
#include <qrencode.h>

#include <memory>
#include <vector>

namespace nubio::backend {

namespace {

constexpr int kQuietZone = 4;

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

void flush_nothing(png_structp) {}

} // namespace

std::optional<std::string> qr_png(std::string_view text, int size) {
    if (text.empty() || size <= 0) {
        return std::nullopt;
    }
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          0, QR_ECLEVEL_M),
        QRcode_free);
    if (!code) {
        return std::nullopt;
    }
    // The quiet zone is added on both sides: a code 21 modules wide spans 29. With `size` 290,
    // pixel 45 falls on 45 * 29 / 290 - 4 = 0, the first column of the code, while pixel 39 gives
    // -1 and stays white.
    const int modules = code->width + 2 * kQuietZone;
    // Grey rows, one byte a pixel: the module under each pixel, white outside the code.
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size, 255);
    for (int y = 0; y < size; ++y) {
        const int my = y * modules / size - kQuietZone;
        for (int x = 0; x < size; ++x) {
            const int mx = x * modules / size - kQuietZone;
            if (mx >= 0 && my >= 0 && mx < code->width && my < code->width &&
                (code->data[my * code->width + mx] & 1)) {
                pixels[static_cast<size_t>(y) * size + x] = 0;
            }
        }
    }

    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failure in a later png call ends in this
    // branch. `pixels` and `out` are created above it, which lets the return destroy them
    // normally.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::nullopt;
    }
    png_set_write_fn(png, &out, append_bytes, flush_nothing);
    png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < size; ++y) {
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * size);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace nubio::backend
