/*
 * Follows the one finger that holds the button, and turns its touch, hold and release into events
 * and motor sounds. A release can come from the lifted finger, a lost touch or `DisableButton`;
 * all of them go through `OnRelease`, which acts only while the button is held. The hint is a
 * separate chain of tweens on the same object.
 */
#include "game/gameplay/kitchen/blender/blender_button.h"

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_scheduler.h"
#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

namespace {

/// The length of "blendstart" and of its mirror image, "blendend".
constexpr float kRunUpTime = 1;

}  // namespace

void BlenderButton::Describe(Type<BlenderButton>& type) {
  type.Field("buttonRenderer", &BlenderButton::buttonRenderer)
      .Field("hintInterval", &BlenderButton::hintInterval)
      .State("enable", &BlenderButton::enable)
      .State("holdButton", &BlenderButton::holdButton)
      .State("volume", &BlenderButton::volume)
      .Method("StartSoundLoop", &BlenderButton::StartSoundLoop)
      .Method("ShowHint", &BlenderButton::ShowHint)
      .Method("SetRendererBlend", &BlenderButton::SetRendererBlend);
}

void BlenderButton::DisableButton() {
  // Subscribers to the release run before `enable` is cleared, so one that enabled the button
  // would be overruled.
  OnRelease();
  enable = false;
}

void BlenderButton::ShowHint(float delay) {
  if (TweenScheduler::IsTweening(Object())) return;
  // The two repeats go up and back down, one second in all at the default interval. The end calls
  // `ShowHint` again with no delay, which keeps the pulse going.
  TweenScheduler::Value(Object(), "SetRendererBlend", 0, 1, hintInterval,
                        {{"loopType", ScheduledTweenEaseType::pingPong},
                         {"repeat", Argument(2)},
                         {"delay", Argument(delay)},
                         {"onComplete", Argument(std::string("ShowHint"))},
                         {"onCompleteParam", Argument(0)}});
}

void BlenderButton::StopHint() {
  TweenScheduler::Cancel(Object());
  SetRendererBlend(0);
}

void BlenderButton::Start() {
  GetInChildren<InputDetector>()->OnTouch.Subscribe(this, &BlenderButton::OnTouch);
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &BlenderButton::OnTouchReleaseAnyWhere);
}

void BlenderButton::Update() {
  if (!Input::FindTouch(fingerId)) OnRelease();  // a cancelled touch reports no release
  // Checked after the release above, so a lost touch raises no further hold.
  if (holdButton) OnButtonHold.Raise();
}

void BlenderButton::OnTouch(const InputDetectorTouch& touch) {
  if (!enable) return;
  StartSound();
  holdButton = true;
  fingerId = touch.fingerId;
  OnButtonTouch.Raise();
}

// The finger may slide off the button without ending the hold; lifting it counts wherever it is.
void BlenderButton::OnTouchReleaseAnyWhere(const InputDetectorTouch& touch) {
  if (touch.fingerId == fingerId) OnRelease();
}

void BlenderButton::OnRelease() {
  if (!holdButton) return;
  holdButton = false;
  fingerId = -1;
  StopSound();
  OnButtonRelease.Raise();
}

void BlenderButton::StartSound() {
  if (endSound) endSound->Stop();
  startSound = SoundManager::Play("blendstart", "kitchen", volume);
  Invoke("StartSoundLoop", kRunUpTime);
}

void BlenderButton::StartSoundLoop() { SoundManager::Play("blendloop", "kitchen", volume, true); }

void BlenderButton::StopSound() {
  // Otherwise a release during the run-up would be followed by a loop that nothing stops.
  CancelInvoke("StartSoundLoop");
  // The loop begins by the game's clock, so the run-up may still be sounding under it.
  SoundManager::Stop("blendloop", "kitchen");
  float startTime = 0;
  if (startSound && startSound->IsPlaying()) {
    // Enters the mirrored sound where the run-up broke off: stopped after 0.3 seconds, it starts
    // at 0.7 and runs down for 0.3. Once the run-up is over, the whole sound plays.
    startTime = std::max(0.F, kRunUpTime - startSound->PlaybackTime());
    startSound->Stop();
  }
  endSound = SoundManager::PlayAtTime("blendend", startTime, "kitchen", volume);
}

void BlenderButton::SetRendererBlend(float blend) {
  for (size_t i = 0; i < buttonRenderer->Materials().size(); ++i) {
    buttonRenderer->OwnMaterial(i).SetFloat("_Blend", Clamp01(blend));
  }
}
