/*
 * Colours a scoop by its taste and plays its sounds. Picking it up gives two, a common one and the
 * melody of its holder; landing gives one more, once.
 */
#include "game/gameplay/kitchen/ingredients/original_taste.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_manager.h"

void OriginalTaste::Describe(Type<OriginalTaste>& type) {
  type.Base<StuffInBlender>().State("tasteType", &OriginalTaste::tasteType);
}

void OriginalTaste::SetTasteType(TasteType t) {
  tasteType = t;
  for (const auto& renderer : {normalRenderer, blendRenderer}) {
    // Both renderers are coloured, so that the scoop has its taste's colour whichever of them
    // shows.
    renderer->OwnMaterial().SetColor(IcecreamTextureHelper::GetTasteColor(t));
  }
}

void OriginalTaste::PlayDragSound() {
  SoundManager::PlayOneShot("pickball", "kitchen");
  IcecreamSoundEffectHelper::PlayEffectSoundInKitchen(soundName, SoundEffectType::Ball);
}

void OriginalTaste::OnCollisionEnter(const Collision& collision) {
  const auto* surface = collision.collider->Get<OriginalTasteSoundHelper>();
  // Scoops that touch before either has landed stay silent, as neither allows the sound yet.
  if (playedSound || !surface || !surface->allowSound) return;
  SoundManager::PlayOneShot(fmt::format("ballbuild{}", Random::Int(1, 4)), "kitchen");
  // From now on this scoop counts as a surface, so the next one plops on top of it.
  Get<OriginalTasteSoundHelper>()->allowSound = true;
  playedSound = true;
}
