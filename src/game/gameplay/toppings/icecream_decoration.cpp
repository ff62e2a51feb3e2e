/*
 * Takes a decoration from its box to a ball. Initialize pops it up with its collider off, and
 * OnScaleOutFinish lets it be touched; dragging lifts the picture, and OnDragEnd moves the object
 * into the ice cream's world and gives it gravity. The first ball touched leads through
 * OnTriggerEnter to AttachTo, which queues the piece and freezes it. The queue is shared by all
 * pieces and is trimmed when a new one is made. Start must have run before a piece sticks, because
 * Freeze uses drag.
 */
#include "game/gameplay/toppings/icecream_decoration.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/icecream/icecream_ball_touch_receiver.h"
#include "game/gameplay/icecream/icecream_helper.h"
#include "game/gameplay/icecream/icecream_release_panel.h"
#include "game/gameplay/shop/camera_drag_block.h"
#include "game/gameplay/toppings/scoop_surface.h"
#include "game/shell/helpers/scale_relative_to_camera.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/interaction/tween/object_tween_params.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr std::size_t kMostStuck = 30;
constexpr float kFullScale = 1.4F;
constexpr float kPopTime = 0.2F;
constexpr Vec3 kPicPlace{0, 0, -0.1F};
constexpr Vec3 kLift{0, 0.15F, 0};  // out from under the finger
constexpr float kLiftTime = 0.1F;
constexpr float kSeatTime = 0.06F;
constexpr Vec3 kFallingSize{0.1F, 0.1F, 0};

}  // namespace

void IcecreamDecoration::Describe(Type<IcecreamDecoration>& type) {
  type.State("attached", &IcecreamDecoration::attached)
      .Method("OnScaleOutFinish", &IcecreamDecoration::OnScaleOutFinish);
}

void IcecreamDecoration::Initialize(Collider* col, std::string_view spriteName, std::string soundName) {
  LoosenOldestIfCrowded();
  Get<Drag>()->colliders = {col};
  Get<Collider>()->SetEnabled(false);
  pic = GetInChildren<SpriteRenderer>();
  pic->SetSprite(spriteName);
  pic->Object().SetLocalPosition(kPicPlace);
  pic->Object().RotateLocally(kForward, static_cast<float>(Random::Int(-40, 9)));
  soundEffectName = std::move(soundName);
  ScaleOut();
}

void IcecreamDecoration::AttachTo(SceneObject& hitPoint) {
  attached = true;
  decorationQueue.emplace_back(this);
  Object().SetParent(hitPoint.Parent());
  pic->OwnMaterial().renderQueue = Material::kBlendedQueue;
  Freeze();
  // NearestSeat answers in the world; in the parent's space the target moves along with the ball
  // during the tween. Without a ScoopSurface the piece stays where it touched.
  if (const auto* surface = hitPoint.Get<ScoopSurface>()) {
    const Vec3 seat = surface->NearestSeat(Object().Position());
    TweenScheduler::MoveLocal(Object(), hitPoint.Parent()->InverseTransformPoint(seat), kSeatTime);
  }
}

// The attached flag stays true, and so OnTriggerEnter ignores the balls that the piece falls past,
// although its collider is on again.
void IcecreamDecoration::ForceFall() {
  Get<Rigidbody>()->isKinematic = false;
  Get<Collider>()->SetEnabled(true);
  Get<Rigidbody>()->WakeUp();
}

void IcecreamDecoration::Start() {
  drag = Get<Drag>();
  drag->OnDragStart.Subscribe(this, &IcecreamDecoration::OnDragStart);
  drag->OnDragEnd.Subscribe(this, &IcecreamDecoration::OnDragEnd);
}

void IcecreamDecoration::OnTriggerEnter(Collider& other) {
  if (!attached && other.Get<IcecreamBallTouchReceiver>()) AttachTo(other.Object());
}

void IcecreamDecoration::LoosenOldestIfCrowded() {
  // Null entries go first, so that they do not count towards the limit and front() can be called
  // through.
  std::erase_if(decorationQueue, [](const IcecreamDecoration* piece) { return !piece; });
  // Thirty-one stuck pieces lose one here and thirty lose none, so a 31st can stay until the next
  // Initialize.
  if (decorationQueue.size() <= kMostStuck) return;
  decorationQueue.front()->ForceFall();
  decorationQueue.pop_front();
}

void IcecreamDecoration::ScaleOut() {
  Object().SetLocalScale(Vec3(0));
  const ScheduledTweenParams params{.easeType = ScheduledTweenEaseType::easeOutBack,
                                    .onComplete = "OnScaleOutFinish"};
  TweenScheduler::Scale(Object(), Vec3(kFullScale), kPopTime, params.ToHash());
}

void IcecreamDecoration::OnScaleOutFinish() { Get<Collider>()->SetEnabled(true); }

void IcecreamDecoration::OnDragStart() {
  Object().SetParent(nullptr);
  IcecreamSoundEffectHelper::PlayEffectSoundInShop(soundEffectName, SoundEffectType::Decoration);
  Get<Rigidbody>()->isKinematic = false;
  MoveUp();
}

void IcecreamDecoration::MoveUp() {
  // The target is the picture's place plus the lift: its y goes from 0 to 0.15, while this tween
  // leaves the object itself alone.
  const ObjectTweenParams params{
      .isLocal = true, .time = kLiftTime, .position = pic->Object().LocalPosition() + kLift};
  ObjectTweener::MoveTo(pic->Object(), params.ToHash());
}

void IcecreamDecoration::OnDragEnd() {
  // The piece takes the place of its lifted picture.
  SceneObject& picture = pic->Object();
  // A tween still running would carry the picture off again after it is put back below.
  ObjectTweener::Stop(picture);
  // Must be read before the picture is put back. Only x and y are taken, so the picture's depth of
  // -0.1 does not shift the piece.
  const Vec3 place = Object().TransformPoint({Vec2(picture.LocalPosition()), 0});
  picture.SetLocalPosition(kPicPlace);
  const Vec3 onPanel = IcecreamReleasePanel::PointBehind(place).value_or(place);
  Object().SetPosition(IcecreamHelper::Instance()->ToIcecreamWorld(onPanel));

  BoxCollider& box = *Get<BoxCollider>();
  box.size = kFallingSize;
  box.center = Vec3(0);
  drag->autoStartAndStop = false;
  Rigidbody& body = *Get<Rigidbody>();
  // Drops whatever speed the drag left, so the fall begins from rest.
  body.SetVelocity(Vec3(0));
  body.useGravity = true;
}

void IcecreamDecoration::Freeze() {
  Get<Rigidbody>()->isKinematic = true;
  Get<Collider>()->SetEnabled(false);
  drag->Destroy();
  Get<InputDetector>()->Destroy();
  Get<CameraDragBlock>()->Destroy();
  GetInChildren<ScaleRelativeToCamera>()->Destroy();
}
