#pragma once

#include "engine/animation_clip.h"
#include "engine/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

/// Play state of one clip on an Animation.
struct AnimationState {
    std::shared_ptr<const AnimationClip> clip;
    double time = 0;
    float speed = 1;
    bool playing = false;
    /// Set by play(): the first animation pass samples the current time before moving it.
    bool fresh = false;

    double length() const { return clip ? clip->length : 0; }
};

/// Holds named clips and plays one at a time on its object, forwards or backwards at any speed.
class Animation : public CopyableComponent<Animation> {
  public:
    /// Adds (or replaces) a clip; the first clip added becomes the default clip.
    void add_clip(std::shared_ptr<const AnimationClip> clip);
    /// Adds a clip read from assets/clips/<name>.json; logs and returns false when it cannot be read.
    bool add_clip_asset(std::string_view asset_name);
    /// Whether a clip of this name is present.
    bool has_clip(std::string_view name) const { return find(name) != nullptr; }
    /// Names of all clips, in the order added.
    std::vector<std::string> clip_names() const;

    /// The clip played by play() without a name.
    const std::string& default_clip() const { return default_clip_; }
    void set_default_clip(std::string name) { default_clip_ = std::move(name); }
    /// Plays the default clip when the component starts.
    bool play_automatically = false;

    /// Plays the default clip from its current time and speed; false when there is none.
    bool play();
    /// Plays the named clip from its current time and speed, stopping the others; false when unknown.
    bool play(std::string_view name);
    /// Plays the named clip from its start at speed (given as a magnitude); false when unknown.
    bool play_forwards(std::string_view name, float speed = 1);
    /// Plays the named clip backwards from its end at speed (given as a magnitude: the clip's speed becomes
    /// its negative); false when unknown.
    bool play_backwards(std::string_view name, float speed = 1);
    /// Stops every clip (times are kept).
    void stop();
    /// Stops one clip.
    void stop(std::string_view name);
    /// Whether any clip plays / the named clip plays.
    bool is_playing() const;
    bool is_playing(std::string_view name) const;
    /// Sets the time of the named clip (or of every clip) to 0 without playing it.
    void rewind(std::string_view name);
    void rewind();
    /// Time in seconds of the named clip (0 when unknown); set_time does not play.
    double time(std::string_view name) const;
    void set_time(std::string_view name, double t);
    /// Speed of the named clip: 1 normal, 2 twice as fast, -1 backwards.
    float speed(std::string_view name) const;
    void set_speed(std::string_view name, float speed);
    /// Length in seconds of the named clip (0 when unknown).
    double length(std::string_view name) const;
    /// The state of the named clip, or null.
    AnimationState* state(std::string_view name);
    /// Applies the named clip at its current time now.
    void sample(std::string_view name);

    /// Moves playing clips by dt and applies them (called by the frame loop's animation pass).
    void advance(double dt);

    void start() override;
    std::uint32_t traits() const override { return kTraitAnimation; }

  private:
    const AnimationState* find(std::string_view name) const;
    std::vector<AnimationState> states_;
    std::string default_clip_;
};

} // namespace nubio
