#pragma once

#include "engine/render/sdl/voice_mixer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace nubio {

/// The decoded clips of an audio device, so that a clip played again is not read and decoded again, within
/// a bound: a decoded passage narration weighs tens of megabytes, and a session that keeps every one it
/// played would grow without end. A clip a voice still plays is held by its voice and never dropped; of the
/// clips no voice plays ("idle"), the least recently played are dropped until the rest fit the budget. The
/// most recently played clip is kept whatever its size, so a narration stopped and started again does not
/// wait to be decoded a second time. Clips are only ever released here, on the main loop, never by the
/// audio thread. Main-loop use only.
class ClipCache {
  public:
    /// Decodes a clip by its resource path; null when it cannot be played.
    using Decoder = std::function<std::shared_ptr<const AudioClip>(const std::string&)>;

    ClipCache(std::size_t idle_budget_bytes, Decoder decode);

    /// The clip, decoded on its first use. A clip that cannot be decoded is remembered as such (null), so
    /// it is tried, and logged by the decoder, once.
    std::shared_ptr<const AudioClip> get(const std::string& clip);
    /// Drops idle clips, least recently played first, until the idle ones fit the budget (the most recently
    /// played one stays). Cheap when they fit.
    void trim();

    /// Bytes of decoded samples held, playing or idle.
    std::size_t bytes() const { return bytes_; }
    /// Bytes of the clips no voice plays.
    std::size_t idle_bytes() const;
    /// Clips held (not counting the ones remembered as undecodable).
    std::size_t clips() const { return clips_.size(); }
    /// Whether a decoded clip is held.
    bool holds(const std::string& clip) const { return clips_.count(clip) != 0; }
    /// How many times the decoder ran.
    std::size_t decodes() const { return decodes_; }

    /// Bytes of a clip's samples.
    static std::size_t size_of(const AudioClip& clip) { return clip.samples.size() * sizeof(float); }

  private:
    struct Entry {
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t used = 0;
    };
    static bool idle(const Entry& e) { return e.clip.use_count() == 1; }

    std::size_t budget_;
    Decoder decode_;
    std::map<std::string, Entry> clips_;
    std::set<std::string> failed_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::size_t decodes_ = 0;
};

} // namespace nubio
