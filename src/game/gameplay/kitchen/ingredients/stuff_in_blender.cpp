/*
 * Carries a piece from its creation into the blender or to its fall. `Initialize` sets the draw
 * order, starts the growth and hands the piece to `Drag`; without a finger it runs the handlers
 * for the drag's start and end straight away. When the finger lifts, the drag is stopped a moment
 * later, and `HandleOnDragEnd` picks the outcome by a ray from the camera.
 */
#include "game/gameplay/kitchen/ingredients/stuff_in_blender.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/gameplay/kitchen/blender/blender.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr int kNormalRenderQueue = 3010;
constexpr float kGrowTime = 0.25F;
constexpr float kRayLength = 30;

void SetRenderQueue(Renderer& renderer, int queue) {
  for (size_t i = 0; i < renderer.Materials().size(); ++i) renderer.OwnMaterial(i).renderQueue = queue;
}

}  // namespace

void StuffInBlender::Describe(Type<StuffInBlender>& type) {
  type.Field("normalRenderer", &StuffInBlender::normalRenderer)
      .Field("blendRenderer", &StuffInBlender::blendRenderer)
      .State("fingerId", &StuffInBlender::fingerId)
      .Method("StopDraging", &StuffInBlender::StopDraging);
}

void StuffInBlender::Initialize(const std::vector<Ref<Collider>>& dragColliders, int finger,
                                std::string melody) {
  fingerId = finger;
  soundName = std::move(melody);
  SetRenderQueue(*normalRenderer, kNormalRenderQueue);
  // The shared counter is read here, not advanced. While it is below 3010, for example at its
  // first value of 3002, this renderer is drawn before `normalRenderer`.
  SetRenderQueue(*blendRenderer, stuffInBlenderRenderQueue);
  ScaleOut();
  Get<Drag>()->colliders = dragColliders;
  OnMoveOutFinish();
}

void StuffInBlender::EnablePhysics(Vec3 startForce) {
  Rigidbody& body = *Get<Rigidbody>();
  body.isKinematic = false;
  body.AddForce(startForce);
}

void StuffInBlender::DisablePhysics() {
  Get<Rigidbody>()->isKinematic = true;
  Get<Collider>()->SetEnabled(false);
}

void StuffInBlender::Awake() {
  Drag& drag = *Get<Drag>();
  // This class starts and stops the drag itself, because the finger is already down when the piece
  // appears.
  drag.autoStartAndStop = false;
  drag.OnDragStart.Subscribe(this, &StuffInBlender::HandleOnDragStart);
  drag.OnDragEnd.Subscribe(this, &StuffInBlender::HandleOnDragEnd);
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &StuffInBlender::HandleOnTouchReleaseAnywhere);
}

void StuffInBlender::ScaleOut() {
  Object().SetLocalScale(Vec3(0));
  TweenScheduler::Scale(Object(), Vec3(1), kGrowTime,
                        ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeOutBack}.ToHash());
}

void StuffInBlender::OnMoveOutFinish() {
  if (fingerId >= 0) return Get<Drag>()->StartDragging(fingerId, Camera::Main());
  HandleOnDragStart();
  HandleOnDragEnd();
}

void StuffInBlender::HandleOnDragStart() {
  OnStuffDragStart.Raise();
  PlayDragSound();
}

void StuffInBlender::HandleOnDragEnd() {
  Blender* blender = OnBlender();
  if (!blender) return OnReleaseOutOfBlender();
  // Switched off before the blender takes the piece, so that a finger cannot drag it out again.
  Get<Drag>()->SetEnabled(false);
  blender->PutStuffIn(*this);
}

void StuffInBlender::HandleOnTouchReleaseAnywhere(const InputDetectorTouch& touch) {
  if (touch.fingerId != fingerId) return;
  // Forgetting the finger keeps a later touch that reuses the same id from stopping this piece a
  // second time.
  fingerId = -1;
  Invoke("StopDraging", Time::Delta());  // so that the piece first follows the finger to where it lifted
}

void StuffInBlender::StopDraging() { Get<Drag>()->StopDragging(); }

// Depth does not matter: a piece that hovers between the camera and the jar counts as over it. The
// search goes through the hits within 30 units instead of taking the nearest, because another
// receiver may stand in front of the blender.
Blender* StuffInBlender::OnBlender() const {
  const Vec3 eye = Camera::Main()->Object().Position();
  const Ray ray{eye, Normalized(Object().Position() - eye)};
  for (const RaycastHit& hit : Physics::RaycastAll(ray, kRayLength, LayerMask::Of({"raycastreceiver"}))) {
    if (Blender* blender = hit.collider->Get<Blender>()) return blender;
  }
  return nullptr;
}

void StuffInBlender::OnReleaseOutOfBlender() {
  blendRenderer->SetEnabled(false);
  OnStuffFall.Raise();
  Fall();
}

void StuffInBlender::Fall() {
  Object().SetParent(nullptr);
  // A trigger does not push against other colliders, so the piece drops through whatever is below
  // it.
  Get<Collider>()->isTrigger = true;
  EnablePhysics(Vec3(0));
}
