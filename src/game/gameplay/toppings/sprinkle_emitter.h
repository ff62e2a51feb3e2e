#pragma once

#include <string>

#include "game/gameplay/toppings/icecream_emitter.h"
#include "game/shell/scenery/sprinkle_type.h"

/// Throws sprinkles from the pool while it is shaken, and makes the sky shower the same kind.
class SprinkleEmitter : public IcecreamEmitter {
 public:
  static void Describe(Type<SprinkleEmitter>& description);

 private:
  void TryEmitNewObject() override;
  void OnEmitStart() override;
  bool MoveTrigger() override { return MeasureSpeed() >= triggerSpeed; }

  void EmitNewSprinkle(Vec3 startPosition) const;
  void StartSkySprinkle() const;

  SprinkleType type = SprinkleType::Candy;
  float forceOnY = 10;
  std::string soundEffectName;
};
