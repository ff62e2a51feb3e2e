#pragma once

#include "engine/scene/component.h"

/// Shows the frames "texture/seawave/wave_0001" and up on its object's renderer, round and round.
class BackGroundSeaWave : public Component {
 public:
  static void Describe(Type<BackGroundSeaWave>& type);

 private:
  void OnEnable() override;
  void CheckRenderer() const;
  Routine Roll();

  int maxIndexOfTexture = 40;
  float speed = 0.1F;  // seconds a frame
  int textureIndex = 0;
};
