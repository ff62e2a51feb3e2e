#pragma once

#include <string>
#include <string_view>

#include "game/gameplay/customer/animal_type.h"
#include "game/shell/sound/sound_manager.h"

/// A customer's three ways to use its own sound dictionary.
class AnimalVoice {
 public:
  explicit AnimalVoice(AnimalType type = AnimalType::None);

  /// `name` followed by a number from 1 to `variants`.
  static std::string AnyOf(std::string_view name, int variants);

  /// On top of whatever it is saying.
  void OneShot(std::string_view name, float volume = SoundManager::kOwnVolume, float pitch = 1) const;
  /// Only if it is silent.
  void NoOverlap(std::string_view name) const;
  /// In place of whatever it is saying.
  void Interrupt(std::string_view name, float volume = SoundManager::kOwnVolume) const;

 private:
  std::string soundDictionaryName;
};
