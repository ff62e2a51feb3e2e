/*
 * Plays a customer's sounds from the dictionary named after its kind in lower case, so a `Pig`
 * uses "pig". The three ways to play differ in what they do about a sound already running there;
 * `NoOverlap` drops the new one instead of queuing it.
 */
#include "game/gameplay/customer/animal_voice.h"

#include "engine/core/random.h"
#include "engine/core/text.h"

AnimalVoice::AnimalVoice(AnimalType type) : soundDictionaryName(ToLower(EnumName(type))) {}

std::string AnimalVoice::AnyOf(std::string_view name, int variants) {
  return fmt::format("{}{}", name, Random::Int(1, variants));
}

void AnimalVoice::OneShot(std::string_view name, float volume, float pitch) const {
  SoundManager::PlayOneShot(name, soundDictionaryName, volume, 0, pitch);
}

void AnimalVoice::NoOverlap(std::string_view name) const {
  if (!SoundManager::IsPlayingSound(soundDictionaryName)) SoundManager::Play(name, soundDictionaryName);
}

void AnimalVoice::Interrupt(std::string_view name, float volume) const {
  SoundManager::StopAllSoundInDictionary(soundDictionaryName);
  SoundManager::Play(name, soundDictionaryName, volume);
}
