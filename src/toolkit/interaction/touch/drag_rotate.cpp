/*
 * Turns an object about one local axis, by following a finger or by coasting at the speed the
 * finger left behind. Update picks one of the two in each frame, and both end in TurnTowards,
 * which limits the wanted angle with ClampAngle and writes the rotation. Following rests on a
 * grip, the angle from the object's reference direction to the finger, which SetMouseOffset
 * measures at the start and again when the finger turns back from a limit.
 */
#include "toolkit/interaction/touch/drag_rotate.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "toolkit/interaction/maths/vector3_helper.h"

void DragRotate::Describe(Type<DragRotate>& type) {
  type.Field("axis", &DragRotate::axis).Field("autoStartStop", &DragRotate::autoStartStop);
  type.Field("minAngle", &DragRotate::minAngle).Field("maxAngle", &DragRotate::maxAngle);
  type.Field("idleRotationSpeed", &DragRotate::idleRotationSpeed);
  type.Field("maxIdleSpeed", &DragRotate::maxIdleSpeed);
  type.Field("idleDecelerationSec", &DragRotate::idleDecelerationSec);
  type.State("currentAccumulatedAngle", &DragRotate::currentAccumulatedAngle);
  type.Method("StopDragging", &DragRotate::StopDragging);
}

void DragRotate::StartDragging(int finger, Camera* camera) {
  fingerId = finger;
  cameraToUse = camera;
  // The finger and the camera must be set before this, as the grip is measured with them. A
  // handler of OnDragStart can tell a failed grip by IsDragging().
  if (SetMouseOffset()) {
    allowedDirection = AllowedDirection::Both;
  } else {
    fingerId = -1;
  }
  OnDragStart.Raise(*this);
}

void DragRotate::StopDragging() {
  fingerId = -1;
  OnDragStop.Raise(*this);
}

void DragRotate::Start() {
  auto* detector = Get<InputDetector>();
  if (!detector) return;
  detector->OnTouch.Subscribe(this, &DragRotate::HandleTouch);
  // The finger may lift away from the object, where the object's own detector gets no release.
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &DragRotate::HandleRelease);
}

void DragRotate::Update() {
  // A cancelled touch raises no release, so its loss is noticed here. FollowFinger relies on this
  // check when it uses the touch.
  if (IsDragging() && !Input::FindTouch(fingerId)) StopDragging();
  if (IsDragging()) {
    FollowFinger();
    OnDrag.Raise(*this);
  } else {
    Spin();
    OnIdle.Raise(*this);
  }
}

void DragRotate::HandleTouch(const InputDetectorTouch& touch) {
  if (autoStartStop && !IsDragging()) StartDragging(touch.fingerId, touch.camera);
}

void DragRotate::HandleRelease(const InputDetectorTouch& touch) {
  if (autoStartStop && touch.fingerId == fingerId) StopDragging();
}

void DragRotate::FollowFinger() {
  const float before = currentAccumulatedAngle;
  // Gripped at 50 degrees with the object at 30, the offset is 20, so a finger now at 75 asks for
  // 55. Without an angle the object stays as it is.
  if (const auto angle = GetAngleFromZeroToMouseInPlane()) TurnTowards(*angle - angleOffset);
  // A lifting finger has not moved in its last frame, which would take all the swing out of a fling.
  if (Time::Delta() > 0 && Input::FindTouch(fingerId)->IsDown()) {
    // 3 degrees in 0.02 s make 150 degrees a second, which the default limit cuts to 45.
    idleRotationSpeed =
        glm::clamp((currentAccumulatedAngle - before) / Time::Delta(), -maxIdleSpeed, maxIdleSpeed);
  }
}

void DragRotate::Spin() {
  TurnTowards(currentAccumulatedAngle + idleRotationSpeed * Time::Delta());
  idleRotationSpeed = MoveTowards(idleRotationSpeed, 0, idleDecelerationSec * Time::Delta());
}

void DragRotate::TurnTowards(float wanted) {
  currentAccumulatedAngle = ClampAngle(wanted);
  Object().SetLocalEulerAngles(GetEulerForPlane(currentAccumulatedAngle));
}

float DragRotate::ClampAngle(float wanted) {
  using enum AllowedDirection;
  const float movement = DeltaAngle(std::exchange(lastUnclampedAngle, wanted), wanted);
  if (allowedDirection != Both) {
    if (allowedDirection == Positive ? movement < 0 : movement > 0) {
      // If the finger has run 40 degrees past the limit, a new grip lets the object follow it back
      // at once, not after those 40 degrees. This call still returns the held angle.
      SetMouseOffset();
      allowedDirection = Both;
    }
    return currentAccumulatedAngle;
  }
  // Going the shorter way round keeps the count running past a full turn: from 350, a wanted 10
  // gives 370.
  const float free = currentAccumulatedAngle + DeltaAngle(currentAccumulatedAngle, wanted);
  allowedDirection = free > maxAngle ? Positive : free < minAngle ? Negative : Both;
  return glm::clamp(free, minAngle, maxAngle);
}

bool DragRotate::SetMouseOffset() {
  const auto finger = GetVectorToMouseOnPlane();
  if (finger) angleOffset = GetDeltaInPlane(GetCurrentForwardForPlane(), *finger);
  return finger.has_value();
}

std::optional<Vec2> DragRotate::GetInput() const {
  const Touch* touch = Input::FindTouch(fingerId);
  return touch ? std::optional(touch->position) : std::nullopt;
}

std::optional<Vec3> DragRotate::GetVectorToMouseOnPlane() const {
  const auto input = GetInput();
  if (!input || !cameraToUse) return std::nullopt;
  const Plane plane = CreatePlaneFromAxis();
  const auto point = plane.Intersect(cameraToUse->ScreenPointToRay(*input));
  return point ? std::optional(Normalized(*point - plane.point)) : std::nullopt;
}

std::optional<float> DragRotate::GetAngleFromZeroToMouseInPlane() const {
  const auto finger = GetVectorToMouseOnPlane();
  return finger ? std::optional(GetDeltaInPlane(GetZeroForwardForPlane(), *finger)) : std::nullopt;
}

Plane DragRotate::CreatePlaneFromAxis() const {
  return {Object().Position(), Object().TransformDirection(LocalAxis())};
}

Vec3 DragRotate::GetCurrentForwardForPlane() const { return Object().TransformDirection(LocalReference()); }

Vec3 DragRotate::GetZeroForwardForPlane() const {
  // The object's own rotation must stay out of this direction, or the measured angle would change
  // with each turn it causes.
  const SceneObject* parent = Object().Parent();
  return parent ? parent->TransformDirection(LocalReference()) : LocalReference();
}

float DragRotate::GetDeltaInPlane(Vec3 from, Vec3 to) const {
  const auto flatten = [this](Vec3 direction) {
    const Vec3 v = Object().InverseTransformDirection(direction);
    // Each case drops the component along the axis. The signs make a positive quarter turn run the
    // same way round in all three: (1, 0) to (0, -1) for X, and (-1, 0) to (0, 1) for Y and Z.
    return axis == Axis::X ? Vec3(v.z, v.y, 0) : axis == Axis::Y ? Vec3(-v.z, v.x, 0) : Vec3(-v.x, v.y, 0);
  };
  return Vector3Helper::GetAngleInXYPlane(flatten(from), flatten(to));
}

Vec3 DragRotate::LocalAxis() const { return axis == Axis::X ? kRight : axis == Axis::Y ? kUp : kForward; }
