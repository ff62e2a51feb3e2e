#pragma once

#include "engine/scene/component.h"

/// Stretches the scenery to the screen's shape, once, so that its edges are in view on any screen.
class IntroBackGround : public Component {
 public:
  static void Describe(Type<IntroBackGround>& type);

 private:
  void Awake() override;

  Ref<SceneObject> backGround;  // this object when unset
  // The x scale on a 9:16 and on a 3:4 screen. Other shapes follow the same line.
  float minWidth = 1;
  float maxWidth = 1;
};
