#pragma once

#include <string>

#include "engine/scene/component.h"

class AudioSource;

/// The footsteps and the humming of an animal on the promenade.
class BackGroundSoundHelper : public Component {
 public:
  static void Describe(Type<BackGroundSoundHelper>& type);

  /// Hums now, and again every few seconds.
  void PlayHummingSound();

  /// Passes on the two foot events by name, and ignores any other.
  void OnAnimationEvent(const std::string& eventName);
  void OnLeftFootGrounded();
  void OnRightFootGrounded();

 private:
  void Start() override { HumLater(); }
  void CheckSources() const;
  void HumLater();

  Ref<AudioSource> leftFootSound;
  Ref<AudioSource> rightFootSound;
  Ref<AudioSource> humming;
};
