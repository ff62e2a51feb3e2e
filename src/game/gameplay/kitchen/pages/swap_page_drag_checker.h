#pragma once

#include "engine/scene/component.h"

class SwapPageChecker;

/// Marks the collider on which a drag of the pages may begin. Whatever stands before it on the layer
/// "raycastreceiver" keeps the touch for itself.
class SwapPageTouchPanel : public Component {};

/// Moves the page rig, its object, sideways with the first finger.
class SwapPageDragChecker : public Component {
 public:
  static void Describe(Type<SwapPageDragChecker>& type);

  /// Shuts out the add-on pages.
  void ChangeLeftDragLimit() { leftLimitPosition = addOnLeftLimit->Position(); }
  /// Shuts out the taste pages.
  void ChangeRightDragLimit() { rightLimitPosition = tasteRightLimit->Position(); }

  /// Whether it reacts to the finger and keeps to its limits.
  bool enable = false;

 private:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  /// Whether the finger is on the touch panel.
  static bool CheckInput();
  void OnTouch();
  void OnRelease();
  void MoveCamera();
  void LimitPosition();
  float WorldX(Vec3 screenPoint) const;

  Ref<SwapPageChecker> checker;
  Ref<SceneObject> leftLimit;
  Ref<SceneObject> rightLimit;
  Ref<SceneObject> addOnLeftLimit;
  Ref<SceneObject> tasteRightLimit;

  bool onTouch = false;
  // The rig and the finger when the drag began.
  Vec3 startPosition{0};
  Vec3 startMousePosition{0};
  float distanceToCamera = 0;
  Vec3 leftLimitPosition{0};
  Vec3 rightLimitPosition{0};
};
