#pragma once

#include "engine/scene/component.h"

/// Queues its animation's three states "MixerAniState1" to "MixerAniState3" as the load goes on.
class MixerAniControll : public Component {
  void Start() override;
  void OnLoadingProgress(float progress);
  /// The first state starts at once; any other waits its turn.
  void QueueStates(int first, int last);

  bool ifFirstStatePlayed = false;
  bool ifSecondStatePlayed = false;
  bool ifThirdStatePlayed = false;
};
