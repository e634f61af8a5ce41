/*
 * Reads keyframe clips from JSON, samples them at a given time and writes the values onto an
 * object tree; it can also turn a clip back into JSON. Parsing resolves each property name and
 * passes the keys to add_track(), which puts them in the order Track::sample() relies on. apply()
 * then samples each track and sets one property of the object its path names. No play time is kept
 * here: the caller supplies it.
 */
#include "engine/animation_clip.h"

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/opacity_group.h"
#include "engine/world/collider.h"
#include "engine/world/sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace nubio {

namespace {
struct PropName {
    TrackProperty p;
    const char* name;
};
// Used for both reading and writing, so the names agree in both directions. A new property needs a
// row here and a case in AnimationClip::apply().
const PropName kNames[] = {
    {TrackProperty::PositionX, "position.x"},
    {TrackProperty::PositionY, "position.y"},
    {TrackProperty::PositionZ, "position.z"},
    {TrackProperty::AnchoredX, "anchored_position.x"},
    {TrackProperty::AnchoredY, "anchored_position.y"},
    {TrackProperty::SizeX, "size.x"},
    {TrackProperty::SizeY, "size.y"},
    {TrackProperty::RotationX, "rotation.x"},
    {TrackProperty::RotationY, "rotation.y"},
    {TrackProperty::RotationZ, "rotation.z"},
    {TrackProperty::ScaleX, "scale.x"},
    {TrackProperty::ScaleY, "scale.y"},
    {TrackProperty::ScaleZ, "scale.z"},
    {TrackProperty::ColorR, "color.r"},
    {TrackProperty::ColorG, "color.g"},
    {TrackProperty::ColorB, "color.b"},
    {TrackProperty::ColorA, "color.a"},
    {TrackProperty::GroupAlpha, "group.alpha"},
    {TrackProperty::Active, "active"},
    {TrackProperty::ColliderEnabled, "collider.enabled"},
};

// On/off properties keep the earlier key's value until the next key instead of blending.
bool stepped(TrackProperty p) {
    return p == TrackProperty::Active || p == TrackProperty::ColliderEnabled;
}

// channel runs from 0 to 3 for red, green, blue and alpha, and relies on Color holding them in
// that order. The other channels are left as they are. Each graphic and sprite on this object is
// changed, but not those of its children.
void set_color(Object& o, int channel, float v) {
    auto apply = [&](Color& c) { (&c.r)[channel] = v; };
    for (auto& comp : o.components()) {
        if (auto* g = dynamic_cast<Graphic*>(comp.get()))
            apply(g->color);
        else if (auto* s = dynamic_cast<Sprite*>(comp.get()))
            apply(s->color);
    }
}
} // namespace

Result<TrackProperty> parse_track_property(std::string_view name) {
    // A second spelling for "color.a"; clip_to_json() writes the long one.
    if (name == "alpha")
        return Result<TrackProperty>::ok(TrackProperty::ColorA);
    for (auto& n : kNames)
        if (name == n.name)
            return Result<TrackProperty>::ok(n.p);
    return Result<TrackProperty>::fail("unknown animated property '" + std::string(name) + "'");
}

std::string_view track_property_name(TrackProperty p) {
    for (auto& n : kNames)
        if (n.p == p)
            return n.name;
    // Stands for a property without a row in the table; parse_track_property() does not accept it.
    return "?";
}

// Before the first key and after the last one the nearest value holds; a track without keys gives
// 0. The keys must be sorted by time.
float Track::sample(double t) const {
    if (keys.empty())
        return 0;
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    // Finds the first key later than t. The two returns above rule out both ends of the list, so
    // the key and the one before it both exist.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](double v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    // With "active" keys [0, false] and [1, true], 0.9 still gives 0, and the value turns to 1 at
    // time 1.
    if (stepped(property) || b.time <= a.time)
        return a.value;
    // Keys (0, 10) and (2, 30) at t = 0.5 give a fraction of 0.25, hence 10 + 0.25 * 20 = 15.
    return lerp(a.value, b.value, static_cast<float>((t - a.time) / (b.time - a.time)));
}

Track& AnimationClip::add_track(std::string path, TrackProperty property, std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the order given, so a jump can be written as two
    // keys at one time: at that moment the later one counts.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Grows the length to cover the last key and never shortens it.
    if (!keys.empty())
        length = std::max(length, keys.back().time);
    tracks.push_back({std::move(path), property, std::move(keys)});
    return tracks.back();
}

// Tracks are applied in order, so of two tracks on the same property the later one wins.
void AnimationClip::apply(Object& root, double t) const {
    for (const Track& tr : tracks) {
        // An empty path means the root itself. Paths are resolved at each call, so objects may
        // come and go between frames; a track whose object is missing is skipped.
        Object* o = tr.path.empty() ? &root : root.find(tr.path);
        if (!o)
            continue;
        float v = tr.sample(t);
        Transform& x = o->transform();
        switch (tr.property) {
        case TrackProperty::PositionX:
            x.position.x = v;
            break;
        case TrackProperty::PositionY:
            x.position.y = v;
            break;
        case TrackProperty::PositionZ:
            x.position.z = v;
            break;
        case TrackProperty::AnchoredX:
            o->rect().anchored_position.x = v;
            break;
        case TrackProperty::AnchoredY:
            o->rect().anchored_position.y = v;
            break;
        case TrackProperty::SizeX:
            o->rect().size_delta.x = v;
            break;
        case TrackProperty::SizeY:
            o->rect().size_delta.y = v;
            break;
        case TrackProperty::RotationX:
            x.rotation.x = v;
            break;
        case TrackProperty::RotationY:
            x.rotation.y = v;
            break;
        case TrackProperty::RotationZ:
            x.rotation.z = v;
            break;
        case TrackProperty::ScaleX:
            x.scale.x = v;
            break;
        case TrackProperty::ScaleY:
            x.scale.y = v;
            break;
        case TrackProperty::ScaleZ:
            x.scale.z = v;
            break;
        case TrackProperty::ColorR:
            set_color(*o, 0, v);
            break;
        case TrackProperty::ColorG:
            set_color(*o, 1, v);
            break;
        case TrackProperty::ColorB:
            set_color(*o, 2, v);
            break;
        case TrackProperty::ColorA:
            set_color(*o, 3, v);
            break;
        case TrackProperty::GroupAlpha:
            // An object without an opacity group is left alone, and so is one without a collider
            // below.
            if (auto* g = o->get<OpacityGroup>())
                g->alpha = v;
            break;
        case TrackProperty::Active:
            // Samples are floats, so on/off is decided at the half: 1 is on, while 0 and 0.5 are
            // off.
            o->set_active(v > 0.5f);
            break;
        case TrackProperty::ColliderEnabled:
            if (auto* c = o->get<Collider>())
                c->enabled = v > 0.5f;
            break;
        }
    }
}

Result<std::shared_ptr<const AnimationClip>> parse_clip_json(std::string_view text) {
    using R = Result<std::shared_ptr<const AnimationClip>>;
    // The last argument turns exceptions off: malformed text gives a discarded value, reported as
    // a failed Result like the other errors.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return R::fail("clip: not a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    if (!j.contains("name") || !j["name"].is_string())
        return R::fail("clip: missing \"name\"");
    clip->name = j["name"].get<std::string>();
    if (j.contains("wrap")) {
        // A "wrap" that is not a string becomes empty and is refused below as unknown; leaving it
        // out keeps the clip's default.
        std::string w = j["wrap"].is_string() ? j["wrap"].get<std::string>() : "";
        if (w == "once")
            clip->wrap = WrapMode::Once;
        else if (w == "hold")
            clip->wrap = WrapMode::Hold;
        else if (w == "loop")
            clip->wrap = WrapMode::Loop;
        else
            return R::fail("clip '" + clip->name + "': unknown wrap '" + w + "'");
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array())
            return R::fail("clip '" + clip->name + "': \"tracks\" is not an array");
        for (auto& t : j["tracks"]) {
            if (!t.is_object() || !t.contains("property") || !t["property"].is_string())
                return R::fail("clip '" + clip->name + "': a track lacks its \"property\"");
            auto prop = parse_track_property(t["property"].get<std::string>());
            if (!prop)
                return R::fail("clip '" + clip->name + "': " + prop.error());
            // A missing path, or one that is not a string, makes the track animate the root
            // object.
            std::string path =
                t.contains("path") && t["path"].is_string() ? t["path"].get<std::string>() : "";
            std::vector<Keyframe> keys;
            if (!t.contains("keys") || !t["keys"].is_array())
                return R::fail("clip '" + clip->name + "': a track lacks its \"keys\"");
            for (auto& k : t["keys"]) {
                // A key is a [time, value] pair. Booleans become numbers, so [0.5, true] is stored
                // as time 0.5 and value 1.
                if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                    keys.push_back({k[0].get<double>(), k[1].get<float>()});
                else if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_boolean())
                    keys.push_back({k[0].get<double>(), k[1].get<bool>() ? 1.f : 0.f});
                else
                    return R::fail("clip '" + clip->name + "': a key is not [time, value]");
            }
            clip->add_track(std::move(path), *prop, std::move(keys));
        }
    }
    // Read after the tracks, so that it replaces the length taken from the keys. With a last key
    // at 1.5, a length of 2 holds the final value for another 0.5 s, and a length of 1 ends
    // playback before that key.
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<double>() < 0)
            return R::fail("clip '" + clip->name + "': bad \"length\"");
        clip->length = j["length"].get<double>();
    }
    // Handed out as const, so several animations can share one clip without changing it for each
    // other.
    return R::ok(std::move(clip));
}

Result<std::shared_ptr<const AnimationClip>> load_clip_asset(std::string_view name) {
    auto text = read_asset_text("clips/" + std::string(name) + ".json");
    if (!text)
        return Result<std::shared_ptr<const AnimationClip>>::fail(text.error());
    return parse_clip_json(*text);
}

// Writes the form parse_clip_json() reads, with the fields in the order they are set here. The
// length is written out even when it came from the keys, and on/off keys appear as numbers, not
// booleans.
std::string clip_to_json(const AnimationClip& clip) {
    nlohmann::ordered_json j;
    j["name"] = clip.name;
    j["length"] = clip.length;
    j["wrap"] = clip.wrap == WrapMode::Once ? "once" : clip.wrap == WrapMode::Hold ? "hold" : "loop";
    j["tracks"] = nlohmann::ordered_json::array();
    for (auto& t : clip.tracks) {
        nlohmann::ordered_json tj;
        tj["path"] = t.path;
        tj["property"] = std::string(track_property_name(t.property));
        tj["keys"] = nlohmann::ordered_json::array();
        for (auto& k : t.keys)
            tj["keys"].push_back({k.time, k.value});
        j["tracks"].push_back(tj);
    }
    return j.dump(2);
}

} // namespace nubio
