#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_track.h"
#include "engine/animation/timeline.h"

/// Keyframes for an object and those below it. A field that takes a clip takes the name of a resource
/// NAME.clip.json, a clip of a model as "model/pig#Wave", or the clip written in place:
///
///     {
///       "loop": true,                // false by default
///       "length": 1.5,               // seconds; by default up to the last key or event
///       "ease": "easeInOutSine",     // for keys that name none; linear by default
///       "from": "model/pig#Wave",    // a clip to start from, for instance to give it events
///       "tracks": {
///         "position.y":    [[0, 0], [0.4, 1, "easeOutQuad"], [0.8, 0, "easeOutBounce"]],
///         "Hand:scale":    [[0, 1], [0.2, [1.2, 0.8, 1]], [0.5, 1]],
///         "Hand/Glow:alpha": [[0, 0], [1, 1]]
///       },
///       "events": [{"time": 0.8, "method": "OnLanded"}]
///     }
///
/// A track is named "Object:property", or just "property" for the animated object itself. The object is
/// a descendant's name or path. `Curve` explains the keys. The properties:
///
///   position, rotation, scale   local; vectors, or numbers with ".x", ".y" or ".z" added
///   active                      true or false; always a step
///   color, alpha                of the object's renderer: a sprite, a text or a mesh
///   _Name                       a number or colour of the object's own material
struct AnimationClip {
  static std::shared_ptr<AnimationClip> Load(std::string_view name);
  static std::shared_ptr<AnimationClip> Read(const Data& data);

  Timeline timeline;
  std::vector<AnimationTrack> tracks;
};
