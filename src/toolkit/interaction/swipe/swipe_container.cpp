/*
 * Slides a strip of content along one axis of a view, by finger, by coasting or by tween. A touch
 * on the strip makes the state `WaitingForDrag`; enough movement close to the axis makes it
 * `Dragging`. Letting go leads to a page, a coast or a pull back inside, during which it is
 * `RollingOut`, and `OnRollOutComplete` brings it back to `InActive`. `Update` drives the finger
 * and the coast, while `ObjectTweener` moves the strip in the other rolls. Positions are measured
 * in world space from the colliders' bounds.
 */
#include "toolkit/interaction/swipe/swipe_container.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "toolkit/interaction/maths/vector3_extensions.h"
#include "toolkit/interaction/tween/object_tween_params.h"

using Vector3Extensions::CopyClampMagnitude;

namespace {

constexpr float kNegligible = 1e-5F;    // a distance or speed that counts as none
constexpr float kSnapDistance = 1e-3F;  // the rest of a pull-back, which is closed at once

/// 0 counts as positive.
float Sign(float value) { return value < 0 ? -1 : 1; }

}  // namespace

void SwipeContainer::Describe(Type<SwipeContainer>& type) {
  using Self = SwipeContainer;
  type.Field("contentContainer", &Self::contentContainer).Field("blockers", &Self::blockers);
  type.Field("cameraToFitHorizontallyTo", &Self::cameraToFitHorizontallyTo);
  type.Field("rolloutMode", &Self::rolloutMode).Field("isVertical", &Self::isVertical);
  type.Field("allowInteraction", &Self::allowInteraction).Field("allowSwiping", &Self::allowSwiping);
  type.Field("allowFlick", &Self::allowFlick).Field("maxFlickTime", &Self::maxFlickTime);
  type.Field("distanceBeforeDrag", &Self::distanceBeforeDrag).Field("maxDragSpeed", &Self::maxDragSpeed);
  type.Field("maxListSwipeAngle", &Self::maxListSwipeAngle).Field("endZoneDistance", &Self::endZoneDistance);
  type.Field("rollOutTime", &Self::rollOutTime).Field("dragStatisticsTime", &Self::dragStatisticsTime);
  type.Field("coastDecelPerc", &Self::coastDecelPerc)
      .Field("coastEndzoneSpeedPerc", &Self::coastEndzoneSpeedPerc);
  type.State("state", &Self::state).State("currentPage", &Self::currentPage);
  // `RollToPosition` gives the tweener this method as a string, so the name must stay the same in
  // both places.
  type.Method("OnRollOutComplete", &Self::OnRollOutComplete).Check(&Self::CheckColliders);
}

// The strip has to be a direct child because `RollToPosition` works out its target in this
// object's space and uses it as the strip's local position.
void SwipeContainer::CheckColliders() const {
  if (!Get<Collider>()) throw ContentError("it needs a collider on its object");
  if (contentContainer && (!contentContainer->Get<Collider>() || contentContainer->Parent() != &Object())) {
    throw ContentError("\"contentContainer\" must be a child with a collider");
  }
}

void SwipeContainer::Start() {
  InputDetector::OnTouchAnywhere.Subscribe(this, &SwipeContainer::OnTouchAnywhere);
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &SwipeContainer::OnTouchReleaseAnywhere);
  dragStatistics = DragStatistics(dragStatisticsTime);
  // The fitted width has to be in place before `RollOut` measures the view.
  FitToCamera();
  RollOut();
  Toggle(allowInteraction);
}

// With interaction off, neither the finger nor a coast moves the strip, though a tween under way
// is not stopped by this.
void SwipeContainer::Update() {
  if (!allowInteraction || !contentContainer) return;
  if (state == State::WaitingForDrag || state == State::Dragging) {
    FollowFinger();
  } else if (state == State::RollingOut && coasting) {
    UpdateCoast();
  }
  SetCurrentPage();
}

void SwipeContainer::Toggle(bool on) {
  allowInteraction = on;
  if (!contentContainer) return;
  Get<Collider>()->SetEnabled(on);
  contentContainer->Get<Collider>()->SetEnabled(on);
  if (on && rolloutMode == RolloutMode::Paged) RollToPage(currentPage, false);
}

// Measuring

SwipeContainer::Span SwipeContainer::SpanOf(const SceneObject& object) const {
  const Bounds bounds = object.Get<Collider>()->WorldBounds();
  return {bounds.min[Axis()], bounds.max[Axis()]};
}

// The shift that brings the strip's edge back to the view's edge, or 0 when no gap shows. For a
// view from 0 to 10, a strip from 2 to 32 gives -2, and one from -25 to 5 gives 5.
float SwipeContainer::Correction() const {
  if (!contentContainer) return 0;
  const Span view = View(), content = Content();
  if (content.min > view.min + kNegligible) return view.min - content.min;
  return content.max < view.max - kNegligible ? view.max - content.max : 0;
}

// Counts view lengths from the strip's low end. Without `round` the fraction is cut towards zero,
// so a point just before the strip still gives page 0.
int SwipeContainer::GetPageForContainerItem(Vec3 worldPosition, bool round) const {
  if (!contentContainer || View().Size() == 0) return 0;
  const float page = (worldPosition[Axis()] - Content().min) / View().Size();
  return static_cast<int>(round ? std::round(page) : page);
}

void SwipeContainer::SetCurrentPage() {
  // Where the object's position is the middle of a view of length 10, the page changes once the
  // strip has moved by 5.
  const int page = GetPageForContainerItem(Object().Position(), false);
  if (std::exchange(currentPage, page) != page) OnPageChanged.Raise(page);
}

void SwipeContainer::SetToPercentage(float percentage) {
  if (!contentContainer || !contentContainer->Get<BoxCollider>()) return;
  ObjectTweener::Stop(*contentContainer);
  const Span view = View(), content = Content();
  // At 0 the high ends of strip and view meet, at 1 the low ends. For a view from 0 to 10 and a
  // strip from -5 to 25, the shifts are -15 and 5.
  contentContainer->Translate(Along(Lerp(view.max - content.max, view.min - content.min, percentage)));
}

// Finds where the rays through two opposite corners of the camera's picture meet a plane through
// the box's centre, and stretches the box between them along its local x. If either ray misses,
// the box keeps its size.
void SwipeContainer::FitToCamera() {
  auto* box = Get<BoxCollider>();
  if (!cameraToFitHorizontallyTo || !box) return;
  const Plane plane{Object().TransformPoint(box->center), -cameraToFitHorizontallyTo->Object().Forward()};
  const auto low = plane.Intersect(cameraToFitHorizontallyTo->ViewportPointToRay({0, 0}));
  const auto high = plane.Intersect(cameraToFitHorizontallyTo->ViewportPointToRay({1, 1}));
  if (!low || !high) return Log::Info("Cannot fit, collider is rotated perpendicular to the camera");

  const float left = Object().InverseTransformPoint(*low).x, right = Object().InverseTransformPoint(*high).x;
  box->center.x = (left + right) / 2;
  box->size.x = right - left;
}

// The finger

Camera* SwipeContainer::GetCameraToUse() const {
  return cameraForUserInput ? cameraForUserInput.Get() : Camera::Main();
}

void SwipeContainer::OnTouchAnywhere(const InputDetectorTouch& touch) {
  // Further fingers never start a swipe. With swiping off, a touch must not halt a roll either.
  if (!allowInteraction || touch.fingerId > 0 || (!allowSwiping && state == State::RollingOut)) return;
  // This also picks `cameraForUserInput`, which `GetWorldMouse` needs below, and fails when there
  // is no strip.
  if (!IsContentTouched(touch.position)) return;

  fingerId = touch.fingerId;
  // This may start a new tween if the strip is out of bounds, so the tweener is stopped after it,
  // and the new state is set last.
  if (state != State::InActive) StopSwiping(false);
  ObjectTweener::Stop(*contentContainer);
  lastWorldMouse = GetWorldMouse(touch.position);
  draggedDistance = 0;
  dragStartTime = Time::RealNow();
  // Otherwise the speed of an earlier swipe would carry into this one.
  dragStatistics.Reset();
  state = State::WaitingForDrag;
}

void SwipeContainer::OnTouchReleaseAnywhere(const InputDetectorTouch& touch) {
  if (allowInteraction && touch.fingerId == fingerId) Release();
}

// Without a chosen camera, the cameras are tried from the last to the first. The one found is kept
// for later touches.
bool SwipeContainer::IsContentTouched(Vec2 position) {
  if (cameraForUserInput) return IsContentTouchedThrough(*cameraForUserInput, position);
  const std::vector<Camera*> cameras = Camera::All();
  return std::any_of(cameras.rbegin(), cameras.rend(),
                     [&](Camera* camera) { return IsContentTouchedThrough(*camera, position); });
}

bool SwipeContainer::IsContentTouchedThrough(Camera& camera, Vec2 position) {
  bool touched = false, blocked = false;
  // All hits along the ray are looked at, so a blocker refuses the touch whether it lies in front
  // of the strip or behind it.
  for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(position))) {
    touched |= &hit.collider->Object() == contentContainer;
    blocked |= std::ranges::count(blockers, hit.collider.Get(), &Ref<Collider>::Get) > 0;
  }
  if (touched) cameraForUserInput = &camera;
  return touched && !blocked;
}

Vec2 SwipeContainer::GetWorldMouse(Vec2 position) const {
  // The finger is projected at the container's own depth, so that the strip keeps pace with it
  // under a perspective camera too.
  const float depth = cameraForUserInput->WorldToScreenPoint(Object().Position()).z;
  return cameraForUserInput->ScreenToWorldPoint({position, depth});
}

void SwipeContainer::FollowFinger() {
  const Touch* touch = Input::FindTouch(fingerId);
  // A touch that has vanished, or a destroyed camera, counts as letting go.
  if (!touch || !cameraForUserInput) return Release();
  if (!allowSwiping) return;

  const Vec2 point = GetWorldMouse(touch->position);
  const Vec2 movement = point - std::exchange(lastWorldMouse, point);
  if (state == State::Dragging) {
    DragContent(movement);
  } else {
    AwaitSwipe(movement);
  }
}

void SwipeContainer::AwaitSwipe(Vec2 movement) {
  // Adds up the length of the path, not the distance from the start. With `distanceBeforeDrag` at
  // 0.05 and a view of 10, the swipe is judged after 0.5.
  draggedDistance += glm::length(movement);
  if (draggedDistance < distanceBeforeDrag * View().Size()) return;

  // Only the frame that crosses the threshold decides the direction. A movement of 3 along and 4
  // across is about 53 degrees, and is cancelled if the limit is 45.
  const float along = std::abs(movement[Axis()]), across = std::abs(movement[1 - Axis()]);
  if (along == 0 || ToDegrees(std::atan2(across, along)) >= maxListSwipeAngle) return CancelSwipe();
  state = State::Dragging;
  newPosition = contentContainer->Position()[Axis()];
  OnSwipeStarted.Raise(*this);
}

void SwipeContainer::DragContent(Vec2 movement) {
  if (const float correction = Correction(); correction != 0 && endZoneDistance > 0) {
    // Past the edge the strip resists more the further it goes: 2 out with an end zone of 10
    // leaves 0.4 of the movement. The floor keeps the factor from turning negative.
    movement *= std::max(0.6F - std::abs(correction) / endZoneDistance, 0.0001F);
  }
  const float step = movement[Axis()];
  // A frame without movement just before release leaves the last real one in place for `Coast` to
  // judge.
  if (movement != Vec2(0)) lastMovement = step;
  // The whole movement, slant and all: a coast takes its speed limit from it.
  if (Time::Delta() > 0) dragStatistics.Record({movement, 0}, Time::Delta());

  const float position = contentContainer->Position()[Axis()];
  // The goal may run ahead of the strip, which `maxDragSpeed` holds back; later frames catch up.
  newPosition += step;
  if (endZoneDistance <= 0) {
    // Without an end zone the goal stops where the ends meet. A view from 0 to 10 and a strip from
    // -5 to 25 at position 10 allow -5 to 15. The upper limit is applied last, so a strip shorter
    // than the view keeps to the low end.
    const Span view = View(), content = Content();
    newPosition =
        std::min(std::max(newPosition, position + view.max - content.max), position + view.min - content.min);
  }
  contentContainer->Translate(Along(MoveTowards(0.F, newPosition - position, maxDragSpeed * Time::Delta())));
}

void SwipeContainer::CancelSwipe() {
  RollOut();
  OnSwipeCancel.Raise(*this);
}

void SwipeContainer::Release() {
  StopDragging();
  fingerId = -1;
}

void SwipeContainer::StopDragging() {
  if (state == State::InActive) return;
  if (state == State::WaitingForDrag) return CancelSwipe();

  // A strip moving towards higher values uncovers the page before, hence -1. The time is real
  // time, so the game's time scale does not matter.
  if (allowFlick && rolloutMode == RolloutMode::Paged && Time::RealNow() - dragStartTime <= maxFlickTime) {
    RollToPage(currentPage + (dragStatistics.GetResult()[Axis()] > 0 ? -1 : 1), false, false);
  } else {
    RollOut();
  }
  OnSwipeEnded.Raise(*this);
}

// Settling

void SwipeContainer::StopSwiping(bool doRollOut) {
  if (doRollOut || IsOutOfBounds()) {
    RollOut();
  } else {
    // The interrupted roll is reported as finished, so `OnRolledOut` is raised here too.
    OnRollOutComplete();
  }
}

void SwipeContainer::RollOut() {
  if (rolloutMode == RolloutMode::Paged) {
    RollToPage(currentPage, false);
  } else {
    Coast();
  }
}

void SwipeContainer::Coast() {
  // The mean movement of a frame, as a velocity whose whole length keeps to the limit.
  const Vec3 velocity = Time::Delta() > 0 ? dragStatistics.GetResult() / Time::Delta() : Vec3(0);
  const float correction = Correction(), speed = CopyClampMagnitude(velocity, 0, maxDragSpeed)[Axis()];
  const bool inwards = Sign(speed) == Sign(correction);
  // Only a drag can turn into a coast, so the state must still be `Dragging` here. The roll at the
  // start, or a swipe given up before it became a drag, goes straight to `RollToInside`.
  if (state != State::Dragging || std::abs(lastMovement) <= distanceBeforeDrag ||
      (correction != 0 && !inwards)) {
    return RollToInside();
  }
  coastCorrectionSign = inwards ? -Sign(correction) : 0;
  coastSpeed = speed;
  coasting = true;
  state = State::RollingOut;
}

void SwipeContainer::UpdateCoast() {
  // With `coastDecelPerc` at 2, a frame of 0.02 s keeps 0.96 of the speed. The clamp stops a long
  // frame from reversing it.
  coastSpeed *= Clamp01(1 - coastDecelPerc * Time::Delta());
  contentContainer->Translate(Along(coastSpeed * Time::Delta()));

  const float correction = Correction();
  if (correction != 0) coastSpeed = 0;
  if (correction != 0 && coastCorrectionSign != -Sign(correction)) {
    // Each pull-back closes only a share of the gap, which would never quite reach zero, so the
    // last bit is closed in one go.
    const bool isLast = std::abs(correction) < kSnapDistance;
    contentContainer->Translate(Along(isLast ? correction : correction * coastEndzoneSpeedPerc));
    if (!isLast) return;
  }
  if (std::abs(coastSpeed) <= kNegligible) OnRollOutComplete();
}

void SwipeContainer::RollToInside() {
  if (!IsOutOfBounds()) return OnRollOutComplete();
  RollToPosition(contentContainer->Position() + Along(Correction()), false, false);
}

void SwipeContainer::RollToPage(int targetPage, bool immediate, bool tweenInOut) {
  if (!contentContainer) return;
  const Span view = View(), content = Content();
  // Rounding must not cost a strip of exactly so many pages its last one.
  const int pages = view.Size() > 0 ? static_cast<int>(content.Size() / view.Size() + 1e-4F) : 1;
  // The inner maximum keeps the range valid for a strip shorter than one view.
  const int page = std::clamp(targetPage, 0, std::max(pages - 1, 0));
  // For a view from 0 to 10 and a strip from 0 to 30, page 2 is reached by a shift of -20.
  const float way = view.min - content.min - page * view.Size();
  RollToPosition(contentContainer->Position() + Along(way), immediate, tweenInOut);
}

// Takes a world position and turns it into the strip's local one. A strip already in place becomes
// inactive without `OnRolledOut` being raised.
void SwipeContainer::RollToPosition(Vec3 position, bool immediate, bool tweenInOut) {
  if (!contentContainer) return;
  coasting = false;
  ObjectTweener::Stop(*contentContainer);
  const Vec3 target = Object().InverseTransformPoint(position);
  if (glm::distance(target, contentContainer->LocalPosition()) < kNegligible) {
    state = State::InActive;
  } else if (immediate) {
    contentContainer->SetLocalPosition(target);
    SetCurrentPage();
    OnRollOutComplete();
  } else {
    state = State::RollingOut;
    // The tween runs on the strip, but its ending has to be reported to this object, where
    // `OnRollOutComplete` lives.
    const ObjectTweenParams params{.isLocal = true,
                                   .easeType = tweenInOut ? Ease::easeInOutSine : Ease::easeOutSine,
                                   .onComplete = "OnRollOutComplete",
                                   .onCompleteTarget = &Object(),
                                   .time = rollOutTime,
                                   .position = target};
    ObjectTweener::MoveTo(*contentContainer, params.ToHash());
  }
}

// Reached from the tweener, from the end of a coast and directly when there is nothing to roll.
// The state is cleared before the event, so a listener may start a new roll.
void SwipeContainer::OnRollOutComplete() {
  state = State::InActive;
  coasting = false;
  OnRolledOut.Raise();
}
