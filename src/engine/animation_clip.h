#pragma once

#include "engine/result.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nubio {

class Object;

/// The property a keyframe track drives. Colour tracks act on the target's Image, Text or Sprite;
/// GroupAlpha on its OpacityGroup; Active and ColliderEnabled are stepped (value > 0.5 means on).
enum class TrackProperty {
    PositionX,
    PositionY,
    PositionZ,
    AnchoredX,
    AnchoredY,
    SizeX,
    SizeY,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    GroupAlpha,
    Active,
    ColliderEnabled,
};

/// Parses a property name such as "anchored_position.x", "color.a", "alpha" or "active".
Result<TrackProperty> parse_track_property(std::string_view name);
/// The canonical name of a property.
std::string_view track_property_name(TrackProperty p);

/// One key: the value at a time (seconds).
struct Keyframe {
    double time = 0;
    float value = 0;
};

/// Keys for one property of one object, addressed by a path relative to the animated object ("" is itself).
struct Track {
    std::string path;
    TrackProperty property = TrackProperty::PositionX;
    std::vector<Keyframe> keys; // sorted by time

    /// The value at time t: linear between keys, stepped for Active and ColliderEnabled, held past the ends.
    float sample(double t) const;
};

/// What a clip does when it reaches an end.
enum class WrapMode {
    /// Stops at the end it reached; playing forwards, its time then goes back to 0.
    Once,
    /// Stops at the end it reached and keeps its time there.
    Hold,
    /// Starts over from the other end.
    Loop,
};

/// An animation clip as data: named keyframe tracks with a length.
struct AnimationClip {
    std::string name;
    double length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;

    /// Applies every track at time t to root and the objects below it.
    void apply(Object& root, double t) const;
    /// Adds a track (keys are sorted; length grows to the last key when it was shorter).
    Track& add_track(std::string path, TrackProperty property, std::vector<Keyframe> keys);
};

/// Reads a clip from JSON text:
/// {"name": "...", "length": 1.0, "wrap": "once"|"hold"|"loop",
///  "tracks": [{"path": "Child", "property": "anchored_position.y", "keys": [[0, -80], [0.3, 40]]}]}
Result<std::shared_ptr<const AnimationClip>> parse_clip_json(std::string_view json_text);
/// Reads a clip from assets/clips/<name>.json.
Result<std::shared_ptr<const AnimationClip>> load_clip_asset(std::string_view name);
/// The clip as JSON text (the inverse of parse_clip_json).
std::string clip_to_json(const AnimationClip& clip);

} // namespace nubio
