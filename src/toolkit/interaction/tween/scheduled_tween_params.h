#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween_scheduler.h"

/// The options of a `TweenScheduler` tween as typed fields:
///
///     TweenScheduler::Move(drawer, to, 0.5F, ScheduledTweenParams{.onComplete = "OnDrawerClose"}.ToHash());
struct ScheduledTweenParams {
  ScheduledTweenEaseType easeType = ScheduledTweenEaseType::linear;
  /// Takes the place of `easeType`.
  std::optional<AnimationCurve> animationCurve;
  std::optional<std::string> onComplete;
  Ref<SceneObject> onCompleteTarget;
  Argument onCompleteParams;
  std::optional<std::string> onUpdate;
  Ref<SceneObject> onUpdateTarget;
  std::optional<TweenOptions> onUpdateParams;
  float delay = 0;  // seconds
  bool orientToPath = false;

  TweenOptions ToHash() const;
};
