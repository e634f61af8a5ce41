/*
 * Encodes text with libqrencode and scales the resulting module grid to the requested pixel size.
 * The picture starts all white, and each pixel is mapped back to a module and blackened when that
 * module is dark. Bad sizes and empty text are refused before the encoder runs.
 */
#include "shell/platform/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace nubio {

namespace {

constexpr int kQuietZone = 4;

} // namespace

Expected<QrBitmap> encode_qr(std::string_view text, int width, int height) {
    if (text.empty()) {
        return Error{"nothing to encode"};
    }
    if (width < 1 || height < 1) {
        return Error{"a QR picture needs at least one pixel"};
    }
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                          0, QR_ECLEVEL_M),
        QRcode_free);
    if (!code) {
        return Error{"the text does not fit in a QR code"};
    }
    // The margin counts on both sides: a code 21 modules wide takes up 29.
    const int modules = code->width + 2 * kQuietZone;
    QrBitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    // Filling with 255 also makes every pixel opaque, so only the colour bytes need changing
    // later.
    bitmap.rgba.assign(static_cast<size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y) {
        // With 29 modules on 290 pixels, row 40 gives 40 * 29 / 290 - 4 = 0, the first code row;
        // rows 0 to 39 come out negative and stay white.
        const int my = y * modules / height - kQuietZone;
        for (int x = 0; x < width; ++x) {
            const int mx = x * modules / width - kQuietZone;
            // Only the lowest bit of a module byte says whether it is dark; libqrencode uses the
            // others for its own marks.
            if (mx >= 0 && my >= 0 && mx < code->width && my < code->width &&
                (code->data[my * code->width + mx] & 1)) {
                std::uint8_t* px = &bitmap.rgba[(static_cast<size_t>(y) * width + x) * 4];
                px[0] = px[1] = px[2] = 0;
            }
        }
    }
    return bitmap;
}

} // namespace nubio
