#pragma once

#include "engine/scene/component.h"

/// Shows whole frames a second in the 3D text on its object.
class FrameRateDisplayer : public Component {
 public:
  static void Describe(Type<FrameRateDisplayer>& type);

 private:
  void Start() override;
  void Update() override;

  float updateInterval = 0;  // seconds
  double timeCounter = 0;    // real time of the last refresh
  int frame = 0;             // frames since then
};
