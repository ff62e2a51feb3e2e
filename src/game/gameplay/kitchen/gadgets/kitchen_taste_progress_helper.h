#pragma once

#include "engine/scene/component.h"

class Animation;

/// Shows how much of a taste is left, by a clip "deplet" that empties its model.
class KitchenTasteProgressHelper : public Component {
 public:
  static void Describe(Type<KitchenTasteProgressHelper>& type);

  /// From 1, full, to 0. With any `time` above 0 the level sinks at the clip's own pace, and cannot rise;
  /// otherwise it is set at once.
  void SetProgress(float progress, float time);
  /// Runs the clip on to that part of its length.
  void PlayAnimation(float normalizedTime);
  /// Poses the model there.
  void SetAnimationState(float normalizedTime);

 private:
  void Update() override;

  void PlayFromCurrentTime();

  Ref<Animation> modelAnimation;
  // Parts of the clip's length.
  float targetTime = 0;
  float currentTime = 0;
};
