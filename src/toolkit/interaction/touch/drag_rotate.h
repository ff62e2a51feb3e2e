#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "toolkit/interaction/touch/input_detector.h"

/// Lets a finger turn its object like a knob about one local axis, and lets it spin on when let go. It
/// owns the object's local rotation: the other two angles are 0.
class DragRotate : public Component {
 public:
  enum class Axis { X, Y, Z };
  BOOST_DESCRIBE_NESTED_ENUM(Axis, X, Y, Z)

  static void Describe(Type<DragRotate>& type);

  /// No drag starts when the finger's ray misses the plane of the rotation; `OnDragStart` comes anyway.
  void StartDragging(int finger, Camera* camera);
  /// Also happens by itself when the finger is lost. `OnDragStop` comes even with no drag running.
  void StopDragging();
  bool IsDragging() const { return fingerId >= 0; }

  /// All turning since the start, in degrees; it runs on past a full turn.
  float AccumulatedAngle() const { return currentAccumulatedAngle; }

  Event<DragRotate&> OnDragStart;
  Event<DragRotate&> OnDragStop;
  /// One of these two comes every frame.
  Event<DragRotate&> OnDrag;
  Event<DragRotate&> OnIdle;

  Axis axis = Axis::X;
  /// Limits of the accumulated angle. At one, the object holds until the finger turns back.
  float minAngle = -1e9F;
  float maxAngle = 1e9F;
  float idleRotationSpeed = 0;     // degrees a second
  float maxIdleSpeed = 45;         // degrees a second
  float idleDecelerationSec = 22;  // degrees a second, each second
  /// Starts at a touch on the object's own `InputDetector`, and stops at that finger's release.
  bool autoStartStop = true;

 private:
  /// Free, held at the maximum, or held at the minimum.
  enum class AllowedDirection { Both, Positive, Negative };

  void Start() override;
  void Update() override;

  void HandleTouch(const InputDetectorTouch& touch);
  void HandleRelease(const InputDetectorTouch& touch);
  void FollowFinger();
  void Spin();
  void TurnTowards(float wanted);
  /// The accumulated angle that the limits allow for a turn to `wanted`.
  float ClampAngle(float wanted);

  /// Takes a new grip where the finger is.
  bool SetMouseOffset();
  // These three are none without the finger; the last two also when its ray misses the plane.
  std::optional<Vec2> GetInput() const;
  std::optional<Vec3> GetVectorToMouseOnPlane() const;
  std::optional<float> GetAngleFromZeroToMouseInPlane() const;

  Plane CreatePlaneFromAxis() const;
  /// The reference direction in the world: as it is now, and as it is at angle 0.
  Vec3 GetCurrentForwardForPlane() const;
  Vec3 GetZeroForwardForPlane() const;
  Vec3 GetEulerForPlane(float angle) const { return LocalAxis() * angle; }
  float GetDeltaInPlane(Vec3 from, Vec3 to) const;
  Vec3 LocalAxis() const;
  /// The local direction from which angles are measured.
  Vec3 LocalReference() const { return axis == Axis::Z ? kRight : kForward; }

  int fingerId = -1;
  Ref<Camera> cameraToUse;
  AllowedDirection allowedDirection = AllowedDirection::Both;
  float angleOffset = 0;  // from the object's reference direction to the finger, at the grip
  float currentAccumulatedAngle = 0;
  float lastUnclampedAngle = 0;
};
