#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Camera;
class CameraDragChecker;

/// Marks one stop of the camera along the counter.
class MakeIcecreamSight : public Component {};

/// The rig that a swipe slides along the counter, one sight at a time. While it is enabled the main camera
/// rides on it.
class CameraDrag : public Component {
 public:
  static void Describe(Type<CameraDrag>& type);
  static CameraDrag* Instance() { return instance; }

  void Initialize() { MoveCameraDirectly(0); }
  /// At once, and with no event.
  void MoveCameraDirectly(int sightNum);
  void MoveCamera(int sightNum);

  void EnableCameraDrag();
  void DisableCameraDrag();
  void DisableSyrupCamera();

  /// A glide has ended at this sight, which may be the one that it left.
  Event<int> OnCameraReachSight;
  int currentSightNum = 0;

 private:
  void Awake() override { BecomeInstance(instance); }
  void Start() override;
  void Update() override;
  void LateUpdate() override { LimitCamera(); }
  void OnApplicationPause(bool paused) override;

  Routine ShowPages();
  float SightX(int sightNum) const { return sights[sightNum]->Object().Position().x; }
  void SetEnabledForSwipes(bool on);
  void OnTouch();
  void FollowFinger();
  void OnTouchReleaseAnywhere();
  void OnMoveCameraFinish(int sightNum) { OnCameraReachSight.Raise(sightNum); }
  void LimitCamera();

  static inline Ref<CameraDrag> instance;

  Ref<SceneObject> dragPlane;  // things at its depth keep pace with the finger
  Ref<SceneObject> liftLimit;
  Ref<SceneObject> rightLimit;
  std::vector<Ref<MakeIcecreamSight>> sights;  // from left to right
  Ref<CameraDragChecker> cameraMoveDetector;
  Ref<SceneObject> pageHelperChecker;
  Ref<Camera> syrupCamera;  // optional

  float planeDistance = 0;
  Vec3 leftLimitPosition{0};
  Vec3 rightLimitPosition{0};
  bool swipesEnabled = false;

  // The present swipe
  bool onTouch = false;
  Vec2 hitPosition{0};
  Vec3 cameraPosition{0};
  float moveDistance = 0;  // positive when the camera goes right
};
