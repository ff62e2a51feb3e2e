/*
 * Pours one drop per emission and keeps the colours and the notes in step with it. Each drop takes
 * the current colour and moves the index on, and the sky is tinted afterwards. The flag that
 * spaces the notes is shared by all emitters of this class, while the colour index is each one's
 * own.
 */
#include "game/gameplay/toppings/syrup_emitter.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "game/gameplay/icecream/icecream.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/shell/scenery/icecream_sky_controller.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_manager.h"

namespace {

constexpr float kTimeBetweenNotes = 0.2F;

}  // namespace

void SyrupEmitter::Describe(Type<SyrupEmitter>& type) {
  type.Base<IcecreamEmitter>()
      .Field("colors", &SyrupEmitter::colors)
      .Field("syrupSize", &SyrupEmitter::syrupSize)
      .Field("syrupTemplate", &SyrupEmitter::syrupTemplate)
      .Field("startForce", &SyrupEmitter::startForce)
      .Field("soundEffectName", &SyrupEmitter::soundEffectName)
      .Method("EnableSound", &SyrupEmitter::EnableSound)
      .Check(&SyrupEmitter::CheckColors);
}

void SyrupEmitter::TryEmitNewObject() {
  if (const auto start = GetStartPosition()) {
    EmitNewSyrup(*start);
    // Has to follow EmitNewSyrup, which has moved the index: with three colours the first drop
    // takes colors[0] and the sky colors[1].
    ChangeSkyColor();
  }
}

void SyrupEmitter::OnEmitStart() {
  PlayNote();
  // Each pour begins with the first colour, wherever the last one stopped.
  colorIndex = 0;
}

void SyrupEmitter::CheckColors() const {
  // GetSyrupColor takes a remainder by the number of colours, which must therefore not be zero.
  if (colors.empty()) throw ContentError("\"colors\" needs at least one colour");
}

void SyrupEmitter::EmitNewSyrup(Vec3 startPosition) {
  if (std::exchange(enableSound, false)) {
    PlayNote();
    Invoke("EnableSound", kTimeBetweenNotes);
  }
  SoundManager::PlayOneShot("poursyrup", "shop", SoundManager::kOwnVolume, 0, Random::Range(0.8F, 1.2F));

  SceneObject& drop =
      syrupTemplate->Instantiate({.position = IcecreamHelper::Instance()->ToIcecreamWorld(startPosition)});
  drop.RotateLocally(kForward, 45);
  drop.Get<Rigidbody2D>()->AddForce(startForce);
  drop.SetLocalScale(Vec3(syrupSize));
  drop.SetParent(Icecream::Instance()->SyrupParent());
  drop.GetInChildren<SpriteRenderer>()->color = GetSyrupColor();
}

void SyrupEmitter::PlayNote() const {
  IcecreamSoundEffectHelper::PlayEffectSoundInShop(soundEffectName, SoundEffectType::Syrup);
}

Color SyrupEmitter::GetSyrupColor() {
  // At index 2 of three colours, this returns colors[2] and stores (2 + 1) % 3 = 0.
  return colors[std::exchange(colorIndex, (colorIndex + 1) % colors.size())];
}

void SyrupEmitter::ChangeSkyColor() const {
  if (auto* sky = IcecreamSkyController::Instance()) sky->SetSkyColor(colors[colorIndex]);
}
