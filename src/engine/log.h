#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace nubio {

/// Severity of an engine log line.
enum class LogLevel { Debug, Info, Warning, Error };

/// Receives every engine log line; the platform log service installs itself here.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Replaces the sink; an empty function restores the default (stderr).
void set_log_sink(LogSink sink);

/// Writes one line through the current sink.
void log_line(LogLevel level, std::string_view text);

/// Shorthands for log_line at each level.
inline void log_debug(std::string_view text) {
    log_line(LogLevel::Debug, text);
}
inline void log_info(std::string_view text) {
    log_line(LogLevel::Info, text);
}
inline void log_warning(std::string_view text) {
    log_line(LogLevel::Warning, text);
}
inline void log_error(std::string_view text) {
    log_line(LogLevel::Error, text);
}

/// The printable name of a level ("debug", "info", "warning", "error").
std::string_view log_level_name(LogLevel level);

} // namespace nubio
