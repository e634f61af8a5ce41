#pragma once

#include "shell/platform/result.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace nubio {

// A QR picture: width x height pixels, four bytes (R, G, B, A) a pixel, rows from the top.
struct QrBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The QR code of a text (8-bit mode, error correction M, the encoder's own choice of version) drawn at
// width x height pixels: black modules on opaque white with a quiet zone of four modules. An error for an
// empty text, a text too long for any QR code, or a size below 1.
Expected<QrBitmap> encode_qr(std::string_view text, int width, int height);

} // namespace nubio
