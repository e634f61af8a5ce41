#pragma once

#include "shell/platform/result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nubio {

// Test hook called after the temporary file is written and synced, before the rename; returning false
// stops there, as a crash at that moment would (the temporary file stays behind).
using BeforeRenameHook = std::function<bool()>;

// Replaces the file's content atomically: temp file in the same folder (mode 0600), fsync, rename,
// fsync of the folder. The folder is created (mode 0700) when missing.
Outcome write_file_atomically(const std::filesystem::path& path, std::string_view content,
                             const BeforeRenameHook& before_rename = {});

// The whole content of a file; nothing when the file does not exist.
Expected<std::optional<std::string>> read_whole_file(const std::filesystem::path& path);

} // namespace nubio
