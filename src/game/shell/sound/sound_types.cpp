/*
 * Registers the sound components by the names that levels use. `SoundManager` is not among them,
 * being a set of static methods and no component.
 */
#include "game/shell/sound/sound_types.h"

#include "engine/scene/component_types.h"
#include "game/shell/sound/dynamic_sound_loader.h"
#include "game/shell/sound/sound_dictionary_container.h"
#include "game/shell/sound/sound_event_receiver.h"
#include "game/shell/sound/sound_holder.h"

void RegisterSoundTypes() {
  ComponentTypes::Add<DynamicSoundLoader>("DynamicSoundLoader");
  ComponentTypes::Add<SoundDictionaryContainer>("SoundDictionaryContainer");
  ComponentTypes::Add<SoundEventReceiver>("SoundEventReceiver");
  ComponentTypes::Add<SoundHolder>("SoundHolder");
}
