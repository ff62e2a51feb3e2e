/*
 * Maps the load's progress to three animation states, in bands that end at 0.3, 0.6 and 1. When
 * the band just before was never reported, the queue begins again at state 1.
 */
#include "game/shell/loader/mixer_ani_controll.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "game/shell/loader/custom_loader.h"

void MixerAniControll::Start() {
  CustomLoader::OnLoadingProgress.Subscribe(this, &MixerAniControll::OnLoadingProgress);
}

void MixerAniControll::OnLoadingProgress(float progress) {
  Log::Info("Progress{}", progress);
  if (progress <= 0) return;
  if (progress < 0.3F) {
    QueueStates(1, 1);
    ifFirstStatePlayed = true;
  } else if (progress < 0.6F) {
    // A first report of 0.4 finds no earlier state played and queues 1 and 2.
    QueueStates(ifFirstStatePlayed ? 2 : 1, 2);
    ifSecondStatePlayed = true;
  } else if (progress < 1) {
    QueueStates(ifSecondStatePlayed ? 3 : 1, 3);
    ifThirdStatePlayed = true;
  } else if (!ifThirdStatePlayed) {
    QueueStates(1, 3);
    Log::Info("PlayAllTheAni");
  }
}

void MixerAniControll::QueueStates(int first, int last) {
  using enum Animation::QueueMode;
  for (int number = first; number <= last; ++number) {
    Get<Animation>()->PlayQueued(fmt::format("MixerAniState{}", number),
                                 number == 1 ? PlayNow : CompleteOthers);
  }
}
