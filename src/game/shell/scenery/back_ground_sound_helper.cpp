/*
 * Plays an animal's sounds from two sources: foot events of its animation, and a timer that
 * PlayHummingSound sets again after every hum. Both reach their methods by name, so the strings in
 * Describe, Invoke and OnAnimationEvent have to agree.
 */
#include "game/shell/scenery/back_ground_sound_helper.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace {

void PlayStep(AudioSource& foot) {
  // A slightly different pitch for each step keeps one clip from sounding mechanical.
  foot.SetPitch(Random::Range(0.8F, 1.2F));
  foot.Play();
}

}  // namespace

void BackGroundSoundHelper::Describe(Type<BackGroundSoundHelper>& type) {
  type.Field("leftFootSound", &BackGroundSoundHelper::leftFootSound);
  type.Field("rightFootSound", &BackGroundSoundHelper::rightFootSound);
  type.Field("humming", &BackGroundSoundHelper::humming).Check(&BackGroundSoundHelper::CheckSources);
  type.Method("PlayHummingSound", &BackGroundSoundHelper::PlayHummingSound);
  type.Method("OnAnimationEvent", &BackGroundSoundHelper::OnAnimationEvent);
  type.Method("OnLeftFootGrounded", &BackGroundSoundHelper::OnLeftFootGrounded);
  type.Method("OnRightFootGrounded", &BackGroundSoundHelper::OnRightFootGrounded);
}

void BackGroundSoundHelper::CheckSources() const {
  if (!leftFootSound || !rightFootSound || !humming) {
    throw ContentError("\"leftFootSound\", \"rightFootSound\" and \"humming\" must be set");
  }
}

void BackGroundSoundHelper::HumLater() { Invoke("PlayHummingSound", Random::Int(5, 9)); }

void BackGroundSoundHelper::PlayHummingSound() {
  humming->Play();
  // Draws a new random delay each time, so the hums do not fall into a fixed beat.
  HumLater();
}

void BackGroundSoundHelper::OnAnimationEvent(const std::string& eventName) {
  // Call runs a method by its name. Without this filter an event named "PlayHummingSound" would
  // start a second chain of hums.
  if (eventName == "OnLeftFootGrounded" || eventName == "OnRightFootGrounded") Call(eventName);
}

void BackGroundSoundHelper::OnLeftFootGrounded() { PlayStep(*leftFootSound); }

void BackGroundSoundHelper::OnRightFootGrounded() { PlayStep(*rightFootSound); }
