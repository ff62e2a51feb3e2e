#pragma once

#include "engine/scene/component.h"

class Animation;

/// Shows the load's progress by posing the state "anim": of a blender on the way to the kitchen, and of
/// an ice cream otherwise.
class LoadingAnimationController : public Component {
 public:
  static void Describe(Type<LoadingAnimationController>& type);

 private:
  void Start() override;
  void OnLoadingProgress(float progress);

  Ref<Animation> icecream;
  Ref<Animation> blender;
  Ref<Animation> loaderAnimaton;
};
