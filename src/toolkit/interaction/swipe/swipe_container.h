#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "toolkit/interaction/touch/drag_statistics.h"
#include "toolkit/interaction/touch/input_detector.h"

/// A list that finger 0 swipes along the world's y or x axis, page by page or freely. The collider on
/// its object is the view; `contentContainer`, a child with a collider of its own, is the strip that
/// moves. Page 0 shows the strip's bottom, or left, end.
///
/// A finger that lifts without travelling, or sets off at a steep angle, cancels the swipe, which a
/// `SwipeContainerItem` takes as a click or a pull. Touches come only while some `InputDetector` runs.
class SwipeContainer : public Component {
 public:
  enum class State { InActive, Dragging, RollingOut, WaitingForDrag };
  BOOST_DESCRIBE_NESTED_ENUM(State, InActive, Dragging, RollingOut, WaitingForDrag)
  enum class RolloutMode { Paged, Continuous };
  BOOST_DESCRIBE_NESTED_ENUM(RolloutMode, Paged, Continuous)

  static void Describe(Type<SwipeContainer>& type);

  /// Sets `allowInteraction`, and switches both colliders with it.
  void Toggle(bool on);
  void ToggleInput(bool p) { allowSwiping = p; }
  bool IsSwiping() const { return state == State::Dragging && allowSwiping; }

  int GetCurrentPage() const { return currentPage; }
  int GetPageForContainerItem(Vec3 worldPosition, bool round) const;
  /// The strip leaves a gap at either end of the view, as one shorter than the view always does.
  bool IsOutOfBounds() const { return Correction() != 0; }
  /// The camera through which the strip was first touched; until then the main one.
  Camera* GetCameraToUse() const;
  /// The order in which cameras are tried for that first touch.
  static int SortCamera(const Camera& a, const Camera& b) { return InputDetector::SortCamera(a, b); }

  /// To the nearest whole page there is. Rolling to where the strip already is raises no `OnRolledOut`.
  void RollToPage(int targetPage, bool immediate, bool tweenInOut = true);
  void RollToPosition(Vec3 position, bool immediate, bool tweenInOut);
  /// Settles as the mode has it: on the current page, or by coasting.
  void RollOut();
  void RollToInside();
  /// Runs on with the speed of the drag; with none, it only rolls inside.
  void Coast();
  /// Without `doRollOut` the strip stays where it is, unless it is out of bounds.
  void StopSwiping(bool doRollOut);
  /// As if the finger had lifted.
  void StopDragging();

  /// 0 shows the strip's top, or right, end and 1 the other. The strip's collider must be a box.
  void SetToPercentage(float percentage);
  /// Makes the view, which must be a box, as wide as what `cameraToFitHorizontallyTo` sees.
  void FitToCamera();

  Event<int> OnPageChanged;
  /// The strip has come to rest.
  Event<> OnRolledOut;
  Event<SwipeContainer&> OnSwipeStarted;
  Event<SwipeContainer&> OnSwipeCancel;
  Event<SwipeContainer&> OnSwipeEnded;

  Ref<SceneObject> contentContainer;
  Ref<Camera> cameraToFitHorizontallyTo;
  /// A touch whose ray hits one of these, even behind the strip, is not served.
  std::vector<Ref<Collider>> blockers;
  RolloutMode rolloutMode = RolloutMode::Paged;
  bool isVertical = true;
  bool allowInteraction = true;
  bool allowSwiping = true;
  bool allowFlick = true;
  float distanceBeforeDrag = 0.05F;    // as a part of the view's length
  float maxListSwipeAngle = 20;        // degrees from the axis
  float maxFlickTime = 0.75F;          // seconds
  float endZoneDistance = 1;           // the elastic way beyond either end; 0 is a hard stop
  float rollOutTime = 0.5F;            // seconds
  float maxDragSpeed = 1.5F;           // units a second, also of a coast
  float coastDecelPerc = 0.2F;         // the part of its speed that a coast loses in a second
  float coastEndzoneSpeedPerc = 0.1F;  // the part of an overshoot that is pulled back in a frame
  float dragStatisticsTime = 0.3F;     // seconds

 private:
  /// The stretch of the axis that a collider covers.
  struct Span {
    float min = 0, max = 0;

    float Size() const { return max - min; }
  };

  void Start() override;
  void Update() override;
  void CheckColliders() const;

  void OnTouchAnywhere(const InputDetectorTouch& touch);
  void OnTouchReleaseAnywhere(const InputDetectorTouch& touch);
  bool IsContentTouched(Vec2 position);
  bool IsContentTouchedThrough(Camera& camera, Vec2 position);
  Vec2 GetWorldMouse(Vec2 position) const;
  void FollowFinger();
  void AwaitSwipe(Vec2 movement);
  void DragContent(Vec2 movement);
  void CancelSwipe();
  void Release();
  void UpdateCoast();
  void OnRollOutComplete();
  void SetCurrentPage();

  int Axis() const { return isVertical ? 1 : 0; }
  Vec3 Along(float distance) const { return (isVertical ? kUp : kRight) * distance; }
  Span SpanOf(const SceneObject& object) const;
  Span View() const { return SpanOf(Object()); }
  Span Content() const { return SpanOf(*contentContainer); }
  /// The move that would close the gap at an end of the view; 0 when there is none.
  float Correction() const;

  State state = State::InActive;
  int currentPage = 0;

  int fingerId = -1;
  Ref<Camera> cameraForUserInput;
  double dragStartTime = 0;  // real time
  Vec2 lastWorldMouse{0};
  float draggedDistance = 0;
  float lastMovement = 0;            // of the last frame in which the finger moved
  float newPosition = 0;             // where the strip is headed while it is dragged
  DragStatistics dragStatistics{0};  // of the movements of single frames, not of velocities

  bool coasting = false;
  float coastSpeed = 0;
  float coastCorrectionSign = 0;  // which overshoot the coast may pull back; 0 allows both
};
