#pragma once

#include "engine/scene/component.h"

/// Shows the mean frame rate of the last half second in the `TextMesh` on its object. The first one
/// outlives levels, and any other removes itself.
class FPSReadOut : public Component {
 public:
  static void Describe(Type<FPSReadOut>& type) { type.Check(&FPSReadOut::CheckText); }

 private:
  static constexpr float kUpdateInterval = 0.5F;  // seconds

  void Start() override;
  void Update() override;
  void CheckText() const;

  static inline Ref<FPSReadOut> instance;

  float timeleft = kUpdateInterval;
  float accum = 0;  // the sum of the frames' rates
  int frames = 0;
};
