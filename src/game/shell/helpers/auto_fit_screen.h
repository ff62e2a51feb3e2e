#pragma once

#include "engine/scene/component.h"

class Camera;

/// Pins its object to a place on the screen, at its present depth: when it starts, and again when the
/// window changes its shape.
class AutoFitScreen : public Component {
 public:
  static void Describe(Type<AutoFitScreen>& type);

 private:
  void Start() override { FitScreen(); }
  void Update() override;
  void FitScreen();

  Vec2 positionInView{0};
  Ref<Camera> overrideCamera;  // the main camera when unset
  float fittedAspect = 0;
};
