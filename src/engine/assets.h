#pragma once

#include "engine/result.h"

#include <string>
#include <string_view>

namespace nubio {

/// The assets folder: $NUBIO_ASSETS_DIR when set, else the source tree's assets/.
std::string assets_dir();
/// Checks a path relative to the assets folder: not absolute, no "..", no empty component, no backslash.
Status check_asset_path(std::string_view relative);
/// Reads a text file below the assets folder; refuses paths that could leave it.
Result<std::string> read_asset_text(std::string_view relative);

} // namespace nubio
