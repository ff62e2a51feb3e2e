/*
 * Plays the tune with its animation, first by a timer and then by touch, and returns to "idle" by
 * a second timer.
 */
#include "game/shell/intro/intro_horn.h"

#include "engine/animation/animation.h"
#include "framework/base/kivo_base.h"
#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

constexpr float kTuneTime = 0.8F;

}  // namespace

void IntroHorn::Describe(Type<IntroHorn>& type) {
  type.Field("startSoundTime", &IntroHorn::startSoundTime)
      .Method("PlayIcecreamMusic", &IntroHorn::PlayIcecreamMusic)
      .Method("StopMusic", &IntroHorn::StopMusic);
}

void IntroHorn::Start() {
  Get<InputDetector>()->OnTouch.Subscribe(this, &IntroHorn::HandleOnTouch);
  Invoke("PlayIcecreamMusic", startSoundTime);
}

void IntroHorn::HandleOnTouch() {
  // A touch is dropped while the framework has the screen or the tune is still playing, so touches
  // cannot pile up horns.
  if (!Kivo::Base::KivoBase::IsOnScreen() && !Get<Animation>()->IsPlaying("music")) PlayIcecreamMusic();
}

void IntroHorn::PlayIcecreamMusic() {
  Get<Animation>()->Play("music");
  SoundManager::PlayOneShot("horn", "intro");
  // Going to "idle" after 0.8 seconds also makes the horn answer touches again.
  Invoke("StopMusic", kTuneTime);
}

void IntroHorn::StopMusic() { Get<Animation>()->Play("idle"); }
