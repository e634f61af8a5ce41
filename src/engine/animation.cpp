/*
 * Keeps a play state for each named clip and moves the playing one frame by frame. The play
 * functions all end in play(name), which only sets flags; the pose changes when advance() runs
 * with the frame time, or at once through sample(). At the end of a clip that does not loop,
 * advance() clears its playing flag, which is what code polling is_playing() waits for.
 */
#include "engine/animation.h"

#include "engine/log.h"
#include "engine/object.h"

#include <cmath>

namespace nubio {

void Animation::add_clip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip)
        return;
    for (auto& s : states_)
        if (s.clip->name == clip->name) {
            // Only the clip is swapped: time, speed, playing flag and place in the list stay, so a
            // playing clip goes on from the same time.
            s.clip = std::move(clip);
            return;
        }
    // Must come before the move below, which empties clip.
    if (default_clip_.empty())
        default_clip_ = clip->name;
    AnimationState st;
    st.clip = std::move(clip);
    states_.push_back(std::move(st));
}

bool Animation::add_clip_asset(std::string_view asset_name) {
    auto clip = load_clip_asset(asset_name);
    if (!clip) {
        log_error("animation: " + clip.error());
        return false;
    }
    add_clip(*clip);
    return true;
}

std::vector<std::string> Animation::clip_names() const {
    std::vector<std::string> out;
    for (auto& s : states_)
        out.push_back(s.clip->name);
    return out;
}

const AnimationState* Animation::find(std::string_view name) const {
    for (auto& s : states_)
        if (s.clip->name == name)
            return &s;
    return nullptr;
}

// The pointer leads into states_, so adding another clip can invalidate it.
AnimationState* Animation::state(std::string_view name) {
    return const_cast<AnimationState*>(find(name));
}

bool Animation::play() {
    return play(default_clip_);
}

// Time and speed are left alone: a clip stopped at 0.4 s resumes from there. The other clips keep
// their times as well.
bool Animation::play(std::string_view name) {
    AnimationState* s = state(name);
    if (!s) {
        log_warning("animation: no clip '" + std::string(name) + "' on '" +
                    (object() ? object()->name() : "") + "'");
        return false;
    }
    for (auto& o : states_)
        if (&o != s)
            o.playing = false;
    s->playing = true;
    s->fresh = true;
    return true;
}

void Animation::stop() {
    for (auto& s : states_)
        s.playing = false;
}

void Animation::stop(std::string_view name) {
    if (auto* s = state(name))
        s->playing = false;
}

bool Animation::is_playing() const {
    for (auto& s : states_)
        if (s.playing)
            return true;
    return false;
}

bool Animation::is_playing(std::string_view name) const {
    auto* s = find(name);
    return s && s->playing;
}

void Animation::rewind(std::string_view name) {
    if (auto* s = state(name))
        s->time = 0;
}

void Animation::rewind() {
    for (auto& s : states_)
        s.time = 0;
}

double Animation::time(std::string_view name) const {
    auto* s = find(name);
    return s ? s->time : 0;
}

void Animation::set_time(std::string_view name, double t) {
    if (auto* s = state(name))
        s->time = t;
}

float Animation::speed(std::string_view name) const {
    auto* s = find(name);
    return s ? s->speed : 0;
}

bool Animation::play_forwards(std::string_view name, float speed) {
    // An unknown name falls through to play(), which logs it and returns false.
    if (AnimationState* s = state(name)) {
        s->speed = std::abs(speed);
        s->time = 0;
    }
    return play(name);
}

bool Animation::play_backwards(std::string_view name, float speed) {
    if (AnimationState* s = state(name)) {
        s->speed = -std::abs(speed);
        // Starts at the end, so the first pass shows the final pose and later ones count down to
        // 0.
        s->time = s->length();
    }
    return play(name);
}

void Animation::set_speed(std::string_view name, float speed) {
    if (auto* s = state(name))
        s->speed = speed;
}

double Animation::length(std::string_view name) const {
    auto* s = find(name);
    return s ? s->length() : 0;
}

void Animation::sample(std::string_view name) {
    if (auto* s = state(name))
        s->clip->apply(*object(), s->time);
}

void Animation::advance(double dt) {
    for (auto& s : states_) {
        if (!s.playing)
            continue;
        const double len = s.length();
        if (s.fresh) {
            // The frame a clip starts shows its starting pose.
            s.fresh = false;
            // set_time() accepts values outside the clip; they are brought into range here. dt is
            // not added on this pass.
            if (s.time > len)
                s.time = len;
            if (s.time < 0)
                s.time = 0;
        } else {
            s.time += dt * s.speed;
        }
        // Frame times summed in floating point land a hair off the exact end.
        constexpr double kEps = 1e-9;
        // Adding 0.1 ten times gives 0.9999999999999999, which must still end a 1 s clip. The
        // speed test keeps a backwards clip, which begins at len, from ending on its first pass.
        // At speed 0 a clip with some length reaches neither end and stays playing.
        bool past_end = s.time >= len - kEps && s.speed > 0;
        bool past_start = s.time <= kEps && s.speed < 0;
        // The overshoot is carried over: on a 1 s clip 1.25 becomes 0.25, and -0.25 becomes 0.75.
        // A length of 0 must not enter, as adding 0 would never end the second loop.
        if (s.clip->wrap == WrapMode::Loop && len > 0) {
            while (s.time > len)
                s.time -= len;
            while (s.time < 0)
                s.time += len;
            s.clip->apply(*object(), s.time);
            continue;
        }
        if (past_end || past_start || (len <= 0)) {
            double at = past_start ? 0 : (past_end || len <= 0) ? len : s.time;
            if (s.speed < 0 && len <= 0)
                at = 0;
            // Applies the exact end, not the overshoot. This pose stays on the object, since
            // resetting the time below applies nothing.
            s.clip->apply(*object(), at);
            s.playing = false;
            // Played forwards to the end, a "once" clip goes back to its start; "hold" keeps the end.
            s.time = (s.clip->wrap == WrapMode::Once && !past_start) ? 0 : at;
            continue;
        }
        s.clip->apply(*object(), s.time);
    }
}

void Animation::start() {
    // The empty check avoids the warning play() would log for an object without clips.
    if (play_automatically && !default_clip_.empty())
        play();
}

} // namespace nubio
