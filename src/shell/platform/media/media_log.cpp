/*
 * Sends lines to the installed log or stderr, and keeps a process-wide set of keys to drop
 * repeats.
 */
#include "shell/platform/media/media_log.h"

#include "shell/platform/log.h"
#include "shell/platform/services.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace nubio {

void media_log(std::string_view line) {
    if (Log* log = services().log) {
        log->write(line);
        return;
    }
    // A string_view need not end in a zero byte, so the length is passed explicitly.
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void media_log_once(std::string_view key, std::string_view line) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> seen;
    {
        // The lock covers only the key set; the line is written after it is released.
        std::lock_guard lock(mutex);
        if (!seen.emplace(key).second)
            return;
    }
    media_log(line);
}

} // namespace nubio
