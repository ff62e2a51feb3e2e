#pragma once

#include "engine/scene/component.h"
#include "game/shell/scenery/sprinkle_type.h"

/// A shower of one kind of sprinkles in the sky, made by the particle system on its object.
class BackGroundSprinkleEmitter : public Component {
 public:
  static void Describe(::Type<BackGroundSprinkleEmitter>& description);

  SprinkleType Type() const { return type; }

  /// The shower lasts until ten seconds after the last call.
  void StartEmit();
  /// Sprinkles in the air finish their fall.
  void StopEmit();

 private:
  void CheckParticles() const;

  SprinkleType type = SprinkleType::Candy;
};
