/*
 * Sorts a cancelled swipe into a click or a pull of the item. The touch handlers and the
 * container's cancel event only leave notes, which `LateUpdate` reads once a frame before it
 * raises `OnClick` or starts the item's `Drag`. `PutBack` reverses a pull: it listens to the
 * container again, restores the parent and moves the item home. While `tweening` is set, a
 * cancelled swipe has no effect.
 */
#include "toolkit/interaction/swipe/swipe_container_item.h"

#include <utility>

#include "toolkit/interaction/swipe/swipe_container.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/tween/object_tween_params.h"

void SwipeContainerItem::Describe(Type<SwipeContainerItem>& type) {
  type.Field("doDrag", &SwipeContainerItem::doDrag).Field("easeType", &SwipeContainerItem::easeType);
  type.Method("OnTweenBack", &SwipeContainerItem::OnTweenBack);
}

// Data set before `Start` is kept, as `Start` fills it in only when there is none.
void SwipeContainerItem::SetPutBackData(SceneObject* parent, Vec3 localPosition) {
  putBackDataSet = true;
  origParent = parent;
  origPosition = localPosition;
  TryGetContainer();
}

void SwipeContainerItem::PutBack(float tweenTime) {
  ListenToContainer();
  // From now on a touch no longer starts the drag by itself; it has to wait for a cancelled swipe.
  if (auto* drag = Get<Drag>()) drag->autoStartAndStop = false;
  Object().SetParent(origParent);
  if (tweenTime > 0) {
    TweenBack(tweenTime);
  } else if (!tweening) {
    HaltDrag();
    Object().SetLocalPosition(origPosition);
  }
}

void SwipeContainerItem::TweenBack(float time) {
  if (std::exchange(tweening, true)) return;
  HaltDrag();
  Object().SetParent(origParent);
  const ObjectTweenParams params{.isLocal = true,
                                 .easeType = easeType,
                                 .onComplete = "OnTweenBack",
                                 .time = time,
                                 .position = origPosition};
  ObjectTweener::MoveTo(Object(), params.ToHash());
}

void SwipeContainerItem::Start() {
  if (!putBackDataSet) SetPutBackData(Object().Parent(), Object().LocalPosition());
  ListenToContainer();
  if (auto* detector = Get<InputDetector>()) {
    detector->OnTouch.Subscribe(this, &SwipeContainerItem::OnTouch);
    detector->OnTouchRelease.Subscribe(this, &SwipeContainerItem::OnTouchRelease);
  }
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &SwipeContainerItem::OnTouchReleaseAnywhere);
}

void SwipeContainerItem::LateUpdate() {
  // A cancelled touch brings no release.
  if (!Input::FindTouch(fingerId)) fingerId = -1;
  const bool released = std::exchange(releasedOnMeThisFrame, false);
  // The cancel flag is used up even during a tween, so a cancel from that time cannot act once the
  // tween is over.
  if (!std::exchange(swipeCanceledThisFrame, false) || tweening) return;

  if (released) {
    OnClick.Raise(*this);
  } else if (auto* drag = Get<Drag>(); drag && doDrag && fingerId >= 0 && cameraToUse) {
    drag->StartDragging(fingerId, cameraToUse);
  }
}

void SwipeContainerItem::TryGetContainer() {
  container = origParent ? origParent->GetInParent<SwipeContainer>() : nullptr;
}

void SwipeContainerItem::ListenToContainer() {
  if (!container) return;
  // `Start` and each `PutBack` come through here, and this keeps them to one subscription.
  container->OnSwipeCancel.UnsubscribeAll(this);
  container->OnSwipeCancel.Subscribe(this, &SwipeContainerItem::OnSwipeCancel);
}

void SwipeContainerItem::HaltDrag() const {
  auto* drag = Get<Drag>();
  if (!drag) return;
  // Stopping writes the release velocity into `idleVelocity`, so the zero must come second.
  drag->StopDragging();
  drag->idleVelocity = Vec3(0);  // or it would coast off its place again
}

void SwipeContainerItem::OnTouch(const InputDetectorTouch& touch) {
  if (touch.fingerId > 0) return;
  fingerId = touch.fingerId;
  cameraToUse = touch.camera;
}

void SwipeContainerItem::OnTouchRelease(const InputDetectorTouch& touch) {
  if (touch.fingerId <= 0) releasedOnMeThisFrame = true;
}

void SwipeContainerItem::OnTouchReleaseAnywhere(const InputDetectorTouch& touch) {
  if (touch.fingerId <= 0) fingerId = -1;
}
