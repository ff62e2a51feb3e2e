#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/shell/sound/sound_manager.h"

/// Lets an animation event play a sound of any dictionary.
class SoundEventReceiver : public Component {
 public:
  static void Describe(Type<SoundEventReceiver>& type) {
    type.Method("OnSoundEvent", &SoundEventReceiver::OnSoundEvent);
  }

  void OnSoundEvent(const std::string& soundName) { SoundManager::PlayOneShot(soundName); }
};
