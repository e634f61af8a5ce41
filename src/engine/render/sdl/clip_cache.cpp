/*
 * Serves decoded clips by name, running the decoder on a miss and remembering failures as well as
 * successes. Idleness is read from the shared pointer's reference count, so no voice has to report
 * that it ended, but a clip that goes idle is noticed only at the next trim(). A counter stamped
 * on each successful get() orders the clips by last use.
 */
#include "engine/render/sdl/clip_cache.h"

#include <algorithm>
#include <utility>

namespace nubio {

ClipCache::ClipCache(std::size_t idle_budget_bytes, Decoder decode)
    : budget_(idle_budget_bytes), decode_(std::move(decode)) {}

std::shared_ptr<const AudioClip> ClipCache::get(const std::string& clip) {
    if (auto it = clips_.find(clip); it != clips_.end()) {
        it->second.used = ++clock_;
        return it->second.clip;
    }
    if (failed_.count(clip))
        return nullptr;
    ++decodes_;
    std::shared_ptr<const AudioClip> decoded = decode_ ? decode_(clip) : nullptr;
    if (!decoded) {
        failed_.insert(clip);
        return nullptr;
    }
    bytes_ += size_of(*decoded);
    clips_[clip] = Entry{decoded, ++clock_};
    // What went idle since the last trim may make room for nothing else: drop it now, before a voice takes
    // this one (the new clip is the most recent and stays).
    trim();
    return decoded;
}

std::size_t ClipCache::idle_bytes() const {
    std::size_t n = 0;
    for (const auto& [name, e] : clips_)
        if (idle(e))
            n += size_of(*e.clip);
    return n;
}

void ClipCache::trim() {
    std::size_t idle_total = idle_bytes();
    if (idle_total <= budget_)
        return;
    // The newest stamp is exempt even when idle. With a budget of 16 and idle clips of 10, 8 and 4
    // used in that order, the total of 22 loses only the 10 and stops at 12.
    std::uint64_t newest = 0;
    for (const auto& [name, e] : clips_)
        newest = std::max(newest, e.used);
    while (idle_total > budget_) {
        auto oldest = clips_.end();
        for (auto it = clips_.begin(); it != clips_.end(); ++it)
            if (idle(it->second) && it->second.used != newest &&
                (oldest == clips_.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest == clips_.end())
            return;
        const std::size_t n = size_of(*oldest->second.clip);
        idle_total -= n;
        bytes_ -= n;
        clips_.erase(oldest);
    }
}

} // namespace nubio
