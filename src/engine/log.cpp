/*
 * Passes each log line to one process-wide sink, or to stderr while no sink is set.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace nubio {

namespace {
std::mutex& sink_mutex() {
    // Constructed on first use, so logging from another static initialiser works.
    static std::mutex m;
    return m;
}
LogSink& sink() {
    static LogSink s;
    return s;
}
} // namespace

std::string_view log_level_name(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void set_log_sink(LogSink s) {
    std::lock_guard lock(sink_mutex());
    sink() = std::move(s);
}

void log_line(LogLevel level, std::string_view text) {
    LogSink current;
    {
        // The sink is copied under the lock but called outside it, so a sink that itself logs does
        // not deadlock on this non-recursive mutex.
        std::lock_guard lock(sink_mutex());
        current = sink();
    }
    if (current) {
        current(level, text);
        return;
    }
    std::string line = "[";
    line += log_level_name(level);
    line += "] ";
    line += text;
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

} // namespace nubio
