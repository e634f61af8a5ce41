/*
 * Keeps the window size between runs as one line of text such as "1280x720" in the config folder.
 */
#include "app/window_memory.h"

#include "app/app.h"
#include "shell/platform/atomic_file.h"
#include "shell/platform/config.h"

#include <cmath>
#include <string>

namespace nubio {

std::filesystem::path window_size_file() {
    return config_dir() / "window-size";
}

std::optional<Vec2> read_window_size(const std::filesystem::path& file) {
    auto content = read_whole_file(file);
    if (!content || !content.value())
        return std::nullopt;
    std::string text = *content.value();
    // Removes the newline that write_window_size() adds before the text is parsed.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return parse_window_size(text);
}

bool write_window_size(const std::filesystem::path& file, Vec2 size) {
    // Written as negated comparisons so that NaN is refused too: NaN >= 1 is false.
    if (!(size.x >= 1) || !(size.y >= 1))
        return false;
    std::string text = std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y)) + "\n";
    return write_file_atomically(file, text).ok();
}

} // namespace nubio
