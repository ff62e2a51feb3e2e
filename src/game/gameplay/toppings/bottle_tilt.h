#pragma once

#include "engine/scene/component.h"

/// Keeps a bottle in view while it pours on a tall tower: the nearer its nozzle comes to the top of the
/// screen, the further it lies on its side. Its object is at the nozzle, and holds the bottle's picture.
class BottleTilt : public Component {
 public:
  static void Describe(Type<BottleTilt>& type);

 private:
  void LateUpdate() override;

  float length = 0.25F;  // of the held bottle, as a share of the screen's height
  float maxAngle = 82;   // degrees from upright
};
