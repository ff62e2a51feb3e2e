/*
 * Plays a looping texture sequence from a routine that OnEnable restarts. The frame index is a
 * member, so the sea goes on from where it was and not from the first frame.
 */
#include "game/shell/scenery/back_ground_sea_wave.h"

#include "engine/io/resources.h"
#include "engine/render/renderer.h"

void BackGroundSeaWave::Describe(Type<BackGroundSeaWave>& type) {
  type.Field("MaxIndexOfTexture", &BackGroundSeaWave::maxIndexOfTexture);
  type.Field("speed", &BackGroundSeaWave::speed).Check(&BackGroundSeaWave::CheckRenderer);
}

void BackGroundSeaWave::CheckRenderer() const {
  if (!Get<Renderer>()) throw ContentError("it needs a renderer on the same object");
}

void BackGroundSeaWave::OnEnable() {
  StopAllRoutines();  // a routine outlasts disabling, and two would double the sea's pace
  StartRoutine(Roll());
}

Routine BackGroundSeaWave::Roll() {
  while (true) {
    // Frames count from 1: the initial 0 becomes 1, and with the default maximum 40 is followed by
    // 1.
    if (++textureIndex > maxIndexOfTexture) textureIndex = 1;
    co_await WaitSeconds(speed);
    // Index 7 gives "wave_0007" and 40 gives "wave_0040".
    const std::string frame = fmt::format("texture/seawave/wave_00{:02}", textureIndex);
    Get<Renderer>()->OwnMaterial().SetMainTexture(Resources::Load<Texture>(frame));
  }
}
