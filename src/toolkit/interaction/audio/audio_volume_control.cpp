/*
 * Sets a source's volume from three factors and moves the relative one towards a target. Started
 * controls share a static list, through which a new global volume reaches those of its kind. A
 * fade only records target and speed; Update does the moving and later ends it.
 */
#include "toolkit/interaction/audio/audio_volume_control.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

void AudioVolumeControl::Describe(Type<AudioVolumeControl>& type) {
  type.Field("isMusic", &AudioVolumeControl::isMusic).Field("maxVolume", &AudioVolumeControl::maxVolume);
  type.State("fadeVolume", &AudioVolumeControl::fadeVolume);
}

void AudioVolumeControl::SetSoundVolume(float v) {
  soundVolume = v;
  ApplyToAll(false);
}

void AudioVolumeControl::SetMusicVolume(float v) {
  musicVolume = v;
  ApplyToAll(true);
}

void AudioVolumeControl::FadeIn(float duration) { FadeTo(1, duration); }

void AudioVolumeControl::FadeOut(float duration, bool destroyAfter) {
  destroyAfterFade = destroyAfter;
  FadeTo(0, duration);
}

void AudioVolumeControl::SetRelativeVolume(float v) {
  fadeVolume = v;
  Apply();
}

void AudioVolumeControl::Start() {
  instances.push_back(this);
  Apply();
}

void AudioVolumeControl::Update() {
  if (!fading) return;
  // Tested before the move, so the final volume holds until the next update.
  if (fadeVolume == fadeTarget) return EndFade();
  SetRelativeVolume(fadeSpeed > 0 ? MoveTowards(fadeVolume, fadeTarget, fadeSpeed * Time::Delta())
                                  : fadeTarget);
}

// The list holds plain pointers, so a control must leave it before it is gone.
void AudioVolumeControl::OnDestroy() { std::erase(instances, this); }

void AudioVolumeControl::ApplyToAll(bool music) {
  for (const AudioVolumeControl* control : instances) {
    if (control->isMusic == music) control->Apply();
  }
}

void AudioVolumeControl::Apply() const {
  if (auto* source = Get<AudioSource>())
    source->SetVolume(fadeVolume * (isMusic ? musicVolume : soundVolume) * maxVolume);
}

void AudioVolumeControl::FadeTo(float target, float duration) {
  fadeTarget = target;
  // From 0.5 to 0 in 2 seconds gives 0.25 per second: the duration covers the distance that is
  // left.
  fadeSpeed = duration > 0 ? std::abs(target - fadeVolume) / duration : 0;
  fading = true;
}

void AudioVolumeControl::EndFade() {
  fading = false;
  // A finished fade-in needs nothing more, so a leftover `destroyAfterFade` has no effect on it.
  if (fadeTarget > 0) return;
  if (destroyAfterFade) {
    Object().Destroy();
  } else if (auto* source = Get<AudioSource>()) {
    source->Stop();
  }
}
