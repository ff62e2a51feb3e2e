#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

class Camera;
class Collider;

/// After each frame's animation, turns a customer's head and eyes towards the finger, or else a target, or
/// else back to the animated pose.
class AnimalHeadMoveHelper : public Component {
 public:
  static void Describe(Type<AnimalHeadMoveHelper>& type);

  /// Starts following. The finger is traced on `panel`; beside it the customer looks at the player.
  void Initialize(Collider* panel);
  void StartFollow() { start = true; }
  void StopFollow() { start = false; }
  void StartLookAtTarget(SceneObject* object);
  void StopLookAtTarget() { lookAtTarget = false; }
  bool IsLookAtTarget() const { return lookAtTarget; }
  void SetOverrideCamera(Camera* camera);

  static Vec3 CaculateNormalVector(Vec3 frontDir, Vec3 newDir) { return glm::cross(frontDir, newDir); }

  /// Off while the customer acts.
  bool animalAllowHeadMove = true;
  /// Off while the finger is too fast to follow.
  bool mouseSpeedTrigger = true;

 private:
  void Start() override;
  void LateUpdate() override;

  /// The head first, as the eyes hang on it.
  std::array<SceneObject*, 3> Bones() const { return {headBone, leftEyeBone, rightEyeBone}; }
  void RememberRotations();
  std::optional<Vec3> PointOfInterest() const;
  Vec3 FingerPoint() const;
  void TurnHead(Vec3 point, Vec3 animatedForward);
  void TurnEye(SceneObject& eye, Vec3 point);

  Ref<SceneObject> headBone;
  float headSpeed = 1;      // radians a second
  float maxHeadAngle = 90;  // degrees from the animated direction
  Ref<SceneObject> leftEyeBone;
  Ref<SceneObject> rightEyeBone;
  float eyesSpeed = 3;
  float maxEyeAngle = 90;  // degrees from the head's direction
  bool canHeadMove = true;
  Ref<SceneObject> referenceForward;  // the face's direction, for a head bone that points elsewhere

  float modifyAngle = 0;  // radians between those two directions
  Vec3 modifyVec{0};      // which way to aim off, in the head bone's space
  Ref<Collider> touchPanel;
  Ref<Camera> overrideCamera;
  Ref<SceneObject> target;
  std::array<Quat, 3> oldRotations{kNoRotation, kNoRotation, kNoRotation};  // of the bones, as last aimed
  bool start = false;
  bool lookAtTarget = false;
};
