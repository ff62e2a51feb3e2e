/*
 * Moves an object to the point where a ray through the finger hits one of `colliders`. `Update`
 * drives it: during a drag `FollowFinger` either sets the position or, for a dynamic body, leaves
 * a target that `FixedUpdate` steers to. The velocities sampled on the way become `idleVelocity`
 * in `StopDragging`, and `Coast` then wears that down frame by frame.
 */
#include "toolkit/interaction/touch/drag.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "toolkit/interaction/maths/math_utils.h"
#include "toolkit/interaction/maths/vector3_extensions.h"

using Vector3Extensions::CopyClampMagnitude;

std::vector<RaycastHit> Drag::HitSorter::Sort(std::vector<RaycastHit> hits) const {
  // Ties keep the order of `hits`, which `FindTarget` fills in the order of `colliders`.
  std::ranges::stable_sort(hits, [this](const RaycastHit& a, const RaycastHit& b) {
    return (moveMode == MoveMode::CollidersPreferIndex ? SortIndex(a, b) : SortClosest(a, b)) < 0;
  });
  return hits;
}

int Drag::HitSorter::SortClosest(const RaycastHit& a, const RaycastHit& b) const {
  return MathUtils::Compare(glm::distance(a.point, cameraPosition), glm::distance(b.point, cameraPosition));
}

int Drag::HitSorter::SortIndex(const RaycastHit& a, const RaycastHit& b) const {
  // With A, B and C listed, a hit on B (place 1) beats one on C (place 2), however near C is. A
  // collider that is not listed ranks last.
  const auto placeOf = [this](const RaycastHit& hit) {
    return std::ranges::find(colliders, hit.collider.Get(), &Ref<Collider>::Get);
  };
  return MathUtils::Compare(placeOf(a), placeOf(b));
}

void Drag::Describe(Type<Drag>& type) {
  type.Field("autoStartAndStop", &Drag::autoStartAndStop)
      .Field("moveMode", &Drag::moveMode)
      .Field("colliders", &Drag::colliders)
      .Field("useScreenOffset", &Drag::useScreenOffset)
      .Field("moveToFingerTime", &Drag::moveToFingerTime)
      .Field("offscreenPrevention", &Drag::offscreenPrevention)
      .Field("alignWithTargetNormal", &Drag::alignWithTargetNormal)
      .Field("maxDragVelocity", &Drag::maxDragVelocity)
      .Field("maxReleaseVelocity", &Drag::maxReleaseVelocity)
      .Field("idleDeceleration", &Drag::idleDeceleration)
      .Field("idleVelocity", &Drag::idleVelocity)
      .Field("useMask", &Drag::useMask)
      .Field("mask", &Drag::mask)
      .Field("maxRaycastDistance", &Drag::maxRaycastDistance)
      .State("fingerId", &Drag::fingerId)
      .Method("StopDragging", &Drag::StopDragging);
}

void Drag::StartDragging(int finger, Camera* camera) {
  fingerId = finger;
  cameraToUse = camera;
  // `GetInputPosition` looks up `fingerId`, so that has to be set first.
  offset = GetInputPosition() - camera->WorldToScreenPoint(Object().Position());
  // An offset of length 80 with a time of 0.4 seconds shrinks by 200 a second; a time of 0 drops
  // it in one step.
  moveToFingerSpeed = moveToFingerTime > 0 ? glm::length(offset) / moveToFingerTime : kUnlimited;
  OnDragStart.Raise(*this);
}

void Drag::StopDragging() {
  if (!IsDragging()) return;
  // Cleared first, so a listener that calls this again from `OnDragEnd` returns at once.
  fingerId = -1;
  idleVelocity = CopyClampMagnitude(statistics.GetResult(), 0, maxReleaseVelocity);
  statistics.Reset();
  fixedUpdatePosition.reset();
  if (Rigidbody* body = DynamicBody()) body->SetVelocity(idleVelocity);
  OnDragEnd.Raise(*this);
}

Vec3 Drag::GetInputPosition() const {
  const Touch* touch = Input::FindTouch(fingerId);
  return touch ? Vec3(touch->position, 0) : Vec3(0);
}

void Drag::Start() {
  InputDetector* detector = Get<InputDetector>();
  if (!detector) return;
  detector->OnTouch.Subscribe(this, &Drag::HandleTouch);
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &Drag::HandleRelease);
}

void Drag::Update() {
  fixedUpdatePosition.reset();
  // Comes before the check of the frame time, so a lost finger ends the drag even while time
  // stands still.
  if (IsDragging() && (!Input::FindTouch(fingerId) || !cameraToUse)) StopDragging();
  // A frame that takes no time has no velocity to sample.
  if (Time::Delta() <= 0) return;
  if (IsDragging()) {
    FollowFinger();
  } else {
    Coast();
  }
}

void Drag::FixedUpdate() {
  Rigidbody* body = fixedUpdatePosition ? DynamicBody() : nullptr;
  if (!body) return;
  // Worked out afresh in each step from where the body is by then, so it slows as it nears the
  // target.
  body->SetVelocity(VelocityTowards(*fixedUpdatePosition, Time::kFixedDelta));
  OnFixedDrag.Raise(*this);
}

void Drag::OnApplicationPause(bool paused) {
  if (!paused) StopDragging();
}

void Drag::HandleTouch(const InputDetectorTouch& touch) {
  if (autoStartAndStop && !IsDragging()) StartDragging(touch.fingerId, touch.camera);
}

void Drag::HandleRelease(const InputDetectorTouch& touch) {
  if (autoStartAndStop && touch.fingerId == fingerId) StopDragging();
}

void Drag::FollowFinger() {
  if (!useScreenOffset) offset = MoveTowards(offset, Vec3(0), moveToFingerSpeed * Time::Delta());

  const std::optional<RaycastHit> hit = FindTarget();
  currentlyOverCollider = hit ? hit->collider : nullptr;
  if (!hit) return;

  if (alignWithTargetNormal) Object().SetRotation(LookRotation(hit->normal));
  const Vec3 target = offscreenPrevention ? KeptInView(hit->point) : hit->point;
  // Sampled before the object moves; afterwards the distance to the target would be smaller or
  // gone.
  statistics.Record(VelocityTowards(target, Time::Delta()), Time::Delta());
  if (DynamicBody()) {
    fixedUpdatePosition = target;
  } else {
    Object().SetPosition(MoveTowards(Object().Position(), target, maxDragVelocity * Time::Delta()));
  }
  OnDrag.Raise(*this);
}

void Drag::Coast() {
  // With the default deceleration of 10, a release at 10 units a second comes to rest after one
  // second.
  idleVelocity = MoveTowards(idleVelocity, Vec3(0), idleDeceleration * Time::Delta());
  if (idleVelocity != Vec3(0)) Object().Translate(idleVelocity * Time::Delta());
}

std::optional<RaycastHit> Drag::FindTarget() const {
  const Camera& camera = *cameraToUse;
  // A finger at (110, 50) with an offset of (10, 10) casts through (100, 40). When a drag starts,
  // that is the object's own screen point, so the grip causes no jump.
  const Ray ray = camera.ScreenPointToRay(GetInputPosition() - offset);
  const LayerMask layers = useMask ? mask : camera.cullingMask;
  std::vector<RaycastHit> hits;
  for (Collider* collider : colliders) {
    if (!collider || !layers.Contains(collider->Object().layer)) continue;
    if (const auto hit = collider->Raycast(ray, maxRaycastDistance)) hits.push_back(*hit);
  }
  if (hits.empty()) return std::nullopt;
  return HitSorter{moveMode, camera.Object().Position(), colliders}.Sort(std::move(hits)).front();
}

Vec3 Drag::KeptInView(Vec3 point) const {
  // A point at x = 1.2 is pulled back to the view's edge at 1, with its depth kept.
  const Vec3 inView = cameraToUse->WorldToViewportPoint(point);
  return cameraToUse->ViewportToWorldPoint({Clamp01(inView.x), Clamp01(inView.y), inView.z});
}

Vec3 Drag::VelocityTowards(Vec3 point, float seconds) const {
  // One unit in 0.02 seconds gives 50 units a second; ten units would give 500, which the default
  // limit cuts to 222. `seconds` must not be 0.
  return CopyClampMagnitude((point - Object().Position()) / seconds, 0, maxDragVelocity);
}

Rigidbody* Drag::DynamicBody() const {
  Rigidbody* body = Get<Rigidbody>();
  return body && !body->isKinematic ? body : nullptr;
}
