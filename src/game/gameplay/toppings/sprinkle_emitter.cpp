/*
 * Each emission asks the release panel for a starting point, throws one sprinkle from there and
 * has the sky follow. Without a point behind the nozzle neither happens; when the pool has none to
 * give, only the sprinkle is missing. The base class calls in here when the nozzle moves fast
 * enough.
 */
#include "game/gameplay/toppings/sprinkle_emitter.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/toppings/objects_pooler_script.h"
#include "game/gameplay/toppings/sprinkle.h"
#include "game/shell/scenery/icecream_sky_controller.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_manager.h"

void SprinkleEmitter::Describe(Type<SprinkleEmitter>& description) {
  description.Base<IcecreamEmitter>()
      .Field("type", &SprinkleEmitter::type)
      .Field("forceOnY", &SprinkleEmitter::forceOnY)
      .Field("soundEffectName", &SprinkleEmitter::soundEffectName);
}

void SprinkleEmitter::TryEmitNewObject() {
  if (const auto start = GetStartPosition()) {
    EmitNewSprinkle(*start);
    StartSkySprinkle();
  }
}

void SprinkleEmitter::OnEmitStart() {
  IcecreamSoundEffectHelper::PlayEffectSoundInShop(soundEffectName, SoundEffectType::Sprinkle);
}

void SprinkleEmitter::EmitNewSprinkle(Vec3 startPosition) const {
  SceneObject* sprinkle = ObjectsPoolerScript::current->GetPooledObject();
  if (!sprinkle) return;
  SoundManager::Play("poursprinkle", "shop", SoundManager::kOwnVolume, false, 0, Random::Range(0.8F, 1.2F));
  sprinkle->Get<Sprinkle>()->Initialize(type, soundEffectName);

  // Added before the conversion, so it is measured in the main camera's world: up to 0.1 to either
  // side, and from -0.2 to 0 along z.
  const Vec3 scatter{Random::Range(-0.1F, 0.1F), 0, Random::Range(-0.2F, 0)};
  sprinkle->SetPosition(IcecreamHelper::Instance()->ToIcecreamWorld(startPosition + scatter));
  Rigidbody& body = *sprinkle->Get<Rigidbody>();
  // A sprinkle from the pool's queue is still kinematic from sticking, and forces would not move
  // it.
  body.isKinematic = false;
  // A forceOnY of 10 gives 8 to 12.
  body.AddForce(kUp * forceOnY * Random::Range(0.8F, 1.2F));
  body.AddTorque({0, 0, Random::Int(80, 119)});
}

void SprinkleEmitter::StartSkySprinkle() const {
  if (auto* sky = IcecreamSkyController::Instance()) sky->StartEmitSprinlkes(type);
}
