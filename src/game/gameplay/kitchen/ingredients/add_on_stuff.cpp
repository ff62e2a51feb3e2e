/*
 * Registers the add-on's type beside the base's fields, and plays the drag sound as a
 * decoration's.
 */
#include "game/gameplay/kitchen/ingredients/add_on_stuff.h"

#include "game/shell/sound/icecream_sound_effect_helper.h"

// `::Type` is needed because the getter `Type()` hides the template's name inside the class.
void AddOnStuff::Describe(::Type<AddOnStuff>& description) {
  description.Base<StuffInBlender>().Field("type", &AddOnStuff::type);
}

void AddOnStuff::PlayDragSound() {
  IcecreamSoundEffectHelper::PlayEffectSoundInKitchen(soundName, SoundEffectType::Decoration);
}
