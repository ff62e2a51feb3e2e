/*
 * Overrides the animated rotation of the head and both eyes after the animator has posed them.
 * `LateUpdate` asks `PointOfInterest` for a point, puts the bones back to where they were last
 * aimed, and turns them on from there at a limited speed. `oldRotations` carries the aim from
 * frame to frame, so it is stored again after the bones have turned.
 */
#include "game/gameplay/customer/animal_head_move_helper.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace {

constexpr float kRayLength = 50;

/// Turns a bone towards a point by at most `speed` radians a second, keeping it within about `maxAngle`
/// degrees of `rest`.
void Aim(SceneObject& bone, Vec3 point, float speed, Vec3 rest, float maxAngle) {
  Vec3 forward = RotateTowards(bone.Forward(), point - bone.Position(), speed * Time::Delta());
  // With a limit of 90 degrees, a direction 120 degrees off is taken 90 / 120 = 0.75 of the way
  // from `rest`. This blends vectors, not angles, so the limit is approximate.
  if (const float angle = Angle(forward, rest); angle > maxAngle)
    forward = Lerp(rest, forward, maxAngle / angle);
  bone.SetRotation(LookRotation(forward));
}

}  // namespace

void AnimalHeadMoveHelper::Describe(Type<AnimalHeadMoveHelper>& type) {
  using Self = AnimalHeadMoveHelper;
  type.Field("headBone", &Self::headBone)
      .Field("headSpeed", &Self::headSpeed)
      .Field("maxHeadAngle", &Self::maxHeadAngle)
      .Field("leftEyeBone", &Self::leftEyeBone)
      .Field("rightEyeBone", &Self::rightEyeBone)
      .Field("eyesSpeed", &Self::eyesSpeed)
      .Field("maxEyeAngle", &Self::maxEyeAngle)
      .Field("canHeadMove", &Self::canHeadMove)
      .Field("referenceForward", &Self::referenceForward);
}

void AnimalHeadMoveHelper::Initialize(Collider* panel) {
  touchPanel = panel;
  start = true;
  lookAtTarget = false;
  target = nullptr;
  RememberRotations();
}

void AnimalHeadMoveHelper::StartLookAtTarget(SceneObject* object) {
  target = object;
  lookAtTarget = true;
}

void AnimalHeadMoveHelper::SetOverrideCamera(Camera* camera) { overrideCamera = camera; }

void AnimalHeadMoveHelper::Start() {
  overrideCamera = Camera::Main();
  if (!referenceForward) return;
  modifyAngle = ToRadians(Angle(headBone->Forward(), referenceForward->Forward()));
  // The difference is at right angles to the bone's forward axis and points away from the face's
  // direction. `TurnHead` shifts its aim that way.
  modifyVec =
      kForward * std::cos(modifyAngle) - headBone->InverseTransformDirection(referenceForward->Forward());
}

void AnimalHeadMoveHelper::LateUpdate() {
  const std::optional<Vec3> point = PointOfInterest();
  if (!start && !point) return;

  // Aiming goes on from where it was, whatever the animation has done since.
  const auto bones = Bones();
  std::array<Vec3, 3> animated;
  // All directions are read before any bone is set, since turning the head also turns the eyes
  // that hang on it.
  for (std::size_t i = 0; i < bones.size(); ++i) animated[i] = bones[i]->Forward();
  for (std::size_t i = 0; i < bones.size(); ++i) bones[i]->SetRotation(oldRotations[i]);

  // With no point to look at, the goal lies one unit ahead along the animated direction, which
  // brings the bones back gradually.
  const auto goal = [&](std::size_t i) { return point.value_or(bones[i]->Position() + animated[i]); };
  // The head turns before the eyes, because `TurnEye` limits them around the head's new direction.
  if (canHeadMove) TurnHead(goal(0), animated[0]);
  TurnEye(*leftEyeBone, goal(1));
  TurnEye(*rightEyeBone, goal(2));
  RememberRotations();
}

void AnimalHeadMoveHelper::RememberRotations() {
  for (std::size_t i = 0; const SceneObject* bone : Bones()) oldRotations[i++] = bone->Rotation();
}

std::optional<Vec3> AnimalHeadMoveHelper::PointOfInterest() const {
  const bool held = !Input::Touches().empty() && Input::Touches().front().IsDown();
  if (start && held && animalAllowHeadMove && mouseSpeedTrigger && overrideCamera) return FingerPoint();
  // A target is the second choice, after the finger. Once following has stopped, it is looked at
  // even while the customer acts.
  if (lookAtTarget && target && (animalAllowHeadMove || !start)) return target->Position();
  return std::nullopt;
}

Vec3 AnimalHeadMoveHelper::FingerPoint() const {
  const Ray ray = overrideCamera->ScreenPointToRay(Input::Touches().front().position);
  const auto hit = touchPanel ? touchPanel->Raycast(ray, kRayLength) : std::nullopt;
  return hit ? hit->point : overrideCamera->Object().Position();
}

void AnimalHeadMoveHelper::TurnHead(Vec3 point, Vec3 animatedForward) {
  // The shift grows with distance: at 5 units and 10 degrees it is 5 * tan(10°), about 0.88. It
  // makes the face, rather than the bone's own axis, meet the point.
  const float aimOff = glm::distance(headBone->Position(), point) * std::tan(modifyAngle);
  Aim(*headBone, point + Normalized(headBone->TransformDirection(modifyVec)) * aimOff, headSpeed,
      animatedForward, maxHeadAngle);
}

void AnimalHeadMoveHelper::TurnEye(SceneObject& eye, Vec3 point) {
  Aim(eye, point, eyesSpeed, headBone->Forward(), maxEyeAngle);
}
