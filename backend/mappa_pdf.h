#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace nubio::backend {

// The width and height of a PNG read whole with libpng (every chunk, its checksums and all the pixels);
// nothing when the bytes are not a readable PNG.
std::optional<std::pair<int, int>> png_size_checked(std::string_view png);

// A one-page A4 PDF (landscape when `landscape`, else portrait) that the picture fills edge to edge, written
// by cairo's PDF surface; nothing when cairo cannot read the picture or write the page.
std::optional<std::string> map_pdf(std::string_view png, bool landscape);

} // namespace nubio::backend
