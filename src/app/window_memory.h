#pragma once

#include "engine/math.h"

#include <filesystem>
#include <optional>

namespace nubio {

/// Where the window's last size is kept between runs: "window-size" in the app's config folder. It is not a
/// stored setting of the session, so a logout leaves it.
std::filesystem::path window_size_file();
/// The size kept in the file; none when it is missing or unreadable.
std::optional<Vec2> read_window_size(const std::filesystem::path& file);
/// Keeps a size in the file (written atomically); false when it cannot be written.
bool write_window_size(const std::filesystem::path& file, Vec2 size);

} // namespace nubio
