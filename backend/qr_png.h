#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nubio::backend {

// The QR code of a text (8-bit mode, error correction M) as a PNG of `size` x `size` pixels, black modules
// on white with a quiet zone of four modules; nothing when the text does not fit in a QR code or the
// picture cannot be written.
std::optional<std::string> qr_png(std::string_view text, int size);

} // namespace nubio::backend
