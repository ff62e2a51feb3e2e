/*
 * Takes a sprinkle from the nozzle to a ball or back to the pool. Initialize dresses it and keeps
 * its collider off until EnableCollider; after that a contact may recycle it or attach it. A stuck
 * one stays active and joins the pool's queue, from which it can be used again.
 */
#include "game/gameplay/toppings/sprinkle.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/icecream/icecream_ball_touch_receiver.h"
#include "game/gameplay/toppings/objects_pooler_script.h"
#include "game/gameplay/toppings/scoop_surface.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"

namespace {

constexpr float kColliderDelay = 0.3F;
constexpr float kTimeBetweenNotes = 0.2F;
constexpr float kChanceToStick = 0.5F;
constexpr float kChunkScale = 0.4F;  // of chocolate and walnuts
constexpr int kFreshQueue = 3005;

}  // namespace

void Sprinkle::Describe(Type<Sprinkle>& type) {
  type.Method("EnableCollider", &Sprinkle::EnableCollider).Method("EnableSound", &Sprinkle::EnableSound);
}

void Sprinkle::Initialize(SprinkleType catogory, std::string soundName) {
  soundEffectName = std::move(soundName);
  sprite = GetInChildren<SpriteRenderer>();

  const bool chocolate = catogory == SprinkleType::Chocolate1 || catogory == SprinkleType::Chocolate2;
  // Chocolate1 with number 1 gives "sprinklechocolate11"; the chocolates draw from fewer pictures
  // than the other kinds.
  sprite->SetSprite(
      fmt::format("sprinkle{}{}", ToLower(EnumName(catogory)), Random::Int(1, chocolate ? 2 : 3)));
  sprite->SetEnabled(true);
  // Other kinds need no scale set, since GetPooledObject has restored the template's.
  if (chocolate || catogory == SprinkleType::Walnuts) Object().SetLocalScale(Vec3(kChunkScale));

  Get<Collider>()->SetEnabled(false);
  sprite->OwnMaterial().renderQueue = kFreshQueue;
  Invoke("EnableCollider", kColliderDelay);
}

void Sprinkle::OnTriggerEnter(Collider& other) {
  // Contacts of the same step may still arrive after it has stuck.
  if (!Get<Collider>()->IsEnabled()) return;
  if (other.Get<RecyclePlane>()) Recycle();
  TryAttachTo(other.Object());
}

void Sprinkle::EnableCollider() {
  Get<Collider>()->SetEnabled(true);
  sprite->OwnMaterial().renderQueue = Material::kBlendedQueue;
}

void Sprinkle::Recycle() {
  Get<Rigidbody>()->SetVelocity(Vec3(0));
  sprite->SetEnabled(false);
  Object().SetActive(false);
}

void Sprinkle::TryAttachTo(SceneObject& other) {
  // The chance is drawn only for a ball. A sprinkle that loses keeps its collider, and so can try
  // again at its next contact.
  if (!other.Get<IcecreamBallTouchReceiver>() || Random::Value() >= kChanceToStick) return;
  // The flag is shared by all sprinkles: of three that stick at 0, 0.1 and 0.25 s, the first and
  // the last sound.
  if (std::exchange(enableSound, false)) {
    IcecreamSoundEffectHelper::PlayEffectSoundInShop(soundEffectName, SoundEffectType::Sprinkle);
    Invoke("EnableSound", kTimeBetweenNotes);
  }
  Object().SetParent(&other);
  if (const auto* surface = other.Get<ScoopSurface>()) Object().SetPosition(surface->RandomSeat());
  Get<Rigidbody>()->isKinematic = true;
  Get<Collider>()->SetEnabled(false);
  // Only stuck ones are queued, so the pool does not pull one out of the air.
  ObjectsPoolerScript::current->AddToQueue(Object());
}
