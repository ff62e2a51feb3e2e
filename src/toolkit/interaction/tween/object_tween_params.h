#pragma once

#include <optional>
#include <string>

#include "engine/tween/object_tweener.h"

/// The options of an `ObjectTweener` tween as typed fields:
///
///     ObjectTweener::MoveTo(rig, ObjectTweenParams{.time = 0.15F, .position = sight}.ToHash());
struct ObjectTweenParams {
  bool isLocal = false;
  ObjectTweenEaseType easeType = ObjectTweenEaseType::linear;
  std::optional<std::string> onComplete;
  Ref<SceneObject> onCompleteTarget;
  Argument onCompleteParams;
  std::optional<std::string> onUpdate;
  Ref<SceneObject> onUpdateTarget;
  /// Not passed on: the argument of `onUpdate` is the tween's value.
  Argument onUpdateParams;
  float delay = 0, time = 1;  // seconds
  Vec3 amount{0}, position{0}, scale{0}, rotation{0};
  /// Passed on only together.
  Argument from, to;
  std::optional<std::string> name;

  TweenOptions ToHash() const;
};
