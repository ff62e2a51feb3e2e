#pragma once

#include "engine/tween/tween_options.h"
#include "toolkit/interaction/touch/input_detector.h"

class SwipeContainer;

/// An item on the strip of the nearest `SwipeContainer` above it. When the container cancels a swipe, a
/// finger that lifted on the item has clicked it, and one that is still down pulls it out with its `Drag`.
/// The object needs an `InputDetector`.
class SwipeContainerItem : public Component {
 public:
  static void Describe(Type<SwipeContainerItem>& type);

  /// The item's place in the list, which is otherwise where it started.
  void SetPutBackData(SceneObject* parent, Vec3 localPosition);
  SceneObject* GetOriginalParent() const { return origParent; }
  Vec3 GetOriginalLocalPosition() const { return origPosition; }
  SwipeContainer* GetSwipeContainer() const { return container; }

  /// Makes it an item of the list again and returns it to its place; at once with a `tweenTime` of 0.
  void PutBack(float tweenTime);
  /// The move alone. While it runs, the item can be neither clicked, pulled nor sent back again.
  void TweenBack(float time);

  Event<SwipeContainerItem&> OnClick;

  bool doDrag = true;
  ObjectTweenEaseType easeType = ObjectTweenEaseType::easeOutCubic;

 private:
  void Start() override;
  void LateUpdate() override;

  void TryGetContainer();
  void ListenToContainer();
  void HaltDrag() const;
  void OnTouch(const InputDetectorTouch& touch);
  void OnTouchRelease(const InputDetectorTouch& touch);
  void OnTouchReleaseAnywhere(const InputDetectorTouch& touch);
  void OnSwipeCancel() { swipeCanceledThisFrame = true; }
  void OnTweenBack() { tweening = false; }

  Ref<SwipeContainer> container;
  Ref<SceneObject> origParent;
  Vec3 origPosition{0};
  bool putBackDataSet = false;
  bool tweening = false;

  int fingerId = -1;
  Ref<Camera> cameraToUse;
  // These come in any order during the updates, and are judged after them.
  bool swipeCanceledThisFrame = false;
  bool releasedOnMeThisFrame = false;
};
