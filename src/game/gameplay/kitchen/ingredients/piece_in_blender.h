#pragma once

#include "engine/scene/component.h"

/// A fragment that is only to be looked at: unlike a `StuffInBlender`, it does not react to the blend.
class PieceInBlender : public Component {
 public:
  void EnablePhysics() {}
  void DisablePhysics() {}
  void FlyToNewTaste() {}
};
