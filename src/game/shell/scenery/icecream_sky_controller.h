#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/shell/scenery/sprinkle_type.h"

class BackGroundSky;
class BackGroundSprinkleEmitter;

/// The gameplay's way to the sky and the sprinkle showers below this object. A request for something that
/// the level lacks does nothing.
class IcecreamSkyController : public Component {
 public:
  /// Null in a level without a sky.
  static IcecreamSkyController* Instance() { return instance.Get(); }

  void SetSkyColor(Color color);
  void StartEmitSprinlkes(SprinkleType type);
  void StopEmitSprinlkes(SprinkleType type);
  BackGroundSprinkleEmitter* GetEmitterByType(SprinkleType type) const;

 private:
  void Awake() override;
  void Start() override;

  static inline Ref<IcecreamSkyController> instance;

  Ref<BackGroundSky> sky;
  std::vector<Ref<BackGroundSprinkleEmitter>> emitters;
};
