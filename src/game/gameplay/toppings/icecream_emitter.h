#pragma once

#include <optional>

#include "engine/scene/component.h"

/// The nozzle of a bottle. While it is started it gives off a topping whenever it moves in the right way.
class IcecreamEmitter : public Component {
 public:
  static void Describe(Type<IcecreamEmitter>& type);

  /// The first topping comes half a second later, when the bottle has turned over.
  void StartEmit();
  void StopEmit() { StopAllRoutines(); }

 protected:
  virtual void TryEmitNewObject() = 0;
  virtual void OnEmitStart() {}
  /// Whether to emit now: when the nozzle is held still.
  virtual bool MoveTrigger() { return MeasureSpeed() <= triggerSpeed; }
  /// The point of the release panel behind the nozzle, in the main camera's world.
  virtual std::optional<Vec3> GetStartPosition() const;

  /// The way in the x-y plane since the last measurement, as if it had taken one frame.
  float MeasureSpeed();

  float timeDuration = 0.3F;  // seconds of rest after each emission
  float triggerSpeed = 0.1F;  // units a second

 private:
  Routine Emit();

  Vec2 lastPosition{0};
};
