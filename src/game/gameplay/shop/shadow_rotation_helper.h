#pragma once

#include "engine/scene/component.h"

/// Keeps a shadow upright however its parent turns.
class ShadowRotationHelper : public Component {
 private:
  void Update() override { Object().SetRotation(kNoRotation); }
};
