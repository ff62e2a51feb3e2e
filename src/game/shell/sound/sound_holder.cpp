/*
 * Converts between the stored list of names with clips and the map that its callers use.
 */
#include "game/shell/sound/sound_holder.h"

#include "engine/core/record_fields.h"
#include "engine/io/resources.h"

BOOST_DESCRIBE_STRUCT(SoundHolder::SoundDictionary, (), (soundName, audioClip))

void SoundHolder::Describe(Type<SoundHolder>& type) { type.Field("sounds", &SoundHolder::sounds); }

SoundHolder::Clips SoundHolder::GetSounds() const {
  Clips clips;
  // Of two entries with one name the first stays, since `emplace` does not overwrite.
  for (const auto& [soundName, audioClip] : sounds) clips.emplace(soundName, audioClip);
  return clips;
}

void SoundHolder::ResetSounds(const Clips& newSounds) {
  sounds.clear();
  // The list ends up in the map's order, sorted by name.
  for (const auto& [soundName, audioClip] : newSounds) sounds.push_back({soundName, audioClip});
}
