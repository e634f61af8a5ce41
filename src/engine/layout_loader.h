#pragma once

#include "engine/result.h"

#include <string>
#include <string_view>

namespace nubio {

class Object;

// Scene layouts as data. A layout file is a JSON object {"objects": [OBJECT, ...]}; each OBJECT:
//   "name": text (required)            "active": bool (default true)
//   "rect": {"anchor_min": [x, y], "anchor_max": [x, y], "pivot": [x, y], "position": [x, y],
//            "size": [w, h]}  or the shorthands "stretch": true / "anchor": [x, y] with position/size
//   "position", "rotation", "scale": [x, y(, z)] for world objects (no "rect")
//   "kind": "panel" | "image" | "text" | "button" | "toggle" | "dropdown" | "input" | "scroll"
//   kind properties: "sprite", "color" ("#RRGGBB[AA]"), "style" ("simple"|"sliced"|"rounded"),
//     "radius", "raycast" (bool), "text", "font_size", "align" ("center", "left", "top_left", ...),
//     "bold", "italic", "wrap", "fit_width", "line_spacing", "label", "label_color", "is_on", "options"
//     [texts], "value", "placeholder", "content_type"
//     ("standard"|"integer"|"decimal"|"alphanumeric"|"name"|"email"|"password"|"pin"), "character_limit",
//     "interactable", "layout" ("grid"|"vertical"), "cell_size" [w, h], "spacing" [x, y] or number, "padding"
//     [l, r, t, b], "group" (name of the object carrying the toggle's ToggleGroup)
//   "components": [{"type": "opacity_group", "alpha", "blocks_raycasts", "interactable"},
//                  {"type": "toggle_group", "allow_switch_off"}, {"type": "audio", "clip", "volume", "loop"},
//                  {"type": "rect_clip"}, {"type": "grid", ...}, {"type": "vertical", ...},
//                  {"type": "sprite", "sprite", "color", "size", "order"}, {"type": "camera", "size"},
//                  {"type": "collider", "shape" ("box"|"circle"), "size" [w, h], "radius", "offset" [x, y],
//                   "trigger", "enabled"},
//                  {"type": "world_text", "text", "size", "color", "bold", "offset" [x, y], "order"},
//                  {"type": "line", "points" [[x, y(, z)], ...], "world_space", "start_width", "end_width",
//                   "start_color", "end_color", "texture", "order"},
//                  {"type": "trail", "time", "start_width", "end_width", "start_color", "end_color", "order",
//                   "enabled"},
//                  {"type": "particles", "emitting", "rate", "burst", "lifetime", "speed", "direction",
//                   "spread", "gravity" [x, y], "start_size", "end_size", "start_color", "end_color",
//                   "sprite", "order", "max"},
//                  {"type": "sorting_group", "order", "enabled"}]
//   "clips": [asset names under assets/clips/ or inline clip objects], "default_clip": text,
//   "play_automatically": bool
//   "children": [OBJECT, ...]  (added after the kind's own children)

/// Builds the objects of a layout given as JSON text under parent; returns the first object made.
Result<Object*> load_layout_json(Object& parent, std::string_view json_text);
/// Builds assets/layouts/<name>.json under parent.
Result<Object*> load_layout_asset(Object& parent, std::string_view name);

/// A readable dump of a subtree (names, active flags, rectangles, components and their main
/// properties), used to compare trees.
std::string dump_tree(const Object& root);

} // namespace nubio
