#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum_names.h"
#include "toolkit/interaction/touch/drag_statistics.h"
#include "toolkit/interaction/touch/input_detector.h"

class Rigidbody;

/// Makes its object follow one finger across a set of colliders, and coast on when let go. An object
/// with a dynamic 3D body is steered by its velocity; any other is put in place.
class Drag : public Component {
 public:
  /// Which of several colliders under the finger counts: the nearest, or the first listed.
  enum class MoveMode { CollidersPreferClosest, CollidersPreferIndex };
  BOOST_DESCRIBE_NESTED_ENUM(MoveMode, CollidersPreferClosest, CollidersPreferIndex)

  /// Ranks hits as a move mode has it. A comparison is -1 when `a` wins, 1 when `b` does, and 0 for a tie.
  struct HitSorter {
    /// The best first.
    std::vector<RaycastHit> Sort(std::vector<RaycastHit> hits) const;
    int SortClosest(const RaycastHit& a, const RaycastHit& b) const;
    int SortIndex(const RaycastHit& a, const RaycastHit& b) const;

    MoveMode moveMode;
    Vec3 cameraPosition;
    const std::vector<Ref<Collider>>& colliders;
  };

  static void Describe(Type<Drag>& type);

  /// During a drag this starts afresh, with no `OnDragEnd`.
  void StartDragging(int finger, Camera* camera);
  /// Also happens by itself when the finger is lost and when the app resumes.
  void StopDragging();
  bool IsDragging() const { return fingerId >= 0; }

  /// The target under the finger in the last frame of dragging, or null.
  Collider* GetCurrentCollider() const { return currentlyOverCollider; }
  /// Where the dragging finger is, in screen pixels with z = 0.
  Vec3 GetInputPosition() const;

  Event<Drag&> OnDragStart;
  /// Each frame in which there is a target under the finger.
  Event<Drag&> OnDrag;
  /// Each physics step in which a body is steered.
  Event<Drag&> OnFixedDrag;
  Event<Drag&> OnDragEnd;

  /// Starts at a touch on the object's own `InputDetector`, and stops at that finger's release.
  bool autoStartAndStop = true;
  MoveMode moveMode = MoveMode::CollidersPreferClosest;
  std::vector<Ref<Collider>> colliders;
  /// Keeps the grip where it was taken. Otherwise the object slides under the finger in `moveToFingerTime`.
  bool useScreenOffset = true;
  float moveToFingerTime = 0.4F;  // seconds
  bool offscreenPrevention = true;
  bool alignWithTargetNormal = false;
  float maxDragVelocity = 222;    // units a second
  float maxReleaseVelocity = 10;  // units a second
  float idleDeceleration = 10;    // units a second, each second
  Vec3 idleVelocity{0};
  /// Casts the finger's ray against `mask`, not the camera's culling mask.
  bool useMask = false;
  LayerMask mask;
  float maxRaycastDistance = kUnlimited;

 private:
  static constexpr float kDragStatisticTime = 0.33F;  // seconds

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  void HandleTouch(const InputDetectorTouch& touch);
  void HandleRelease(const InputDetectorTouch& touch);
  void FollowFinger();
  void Coast();
  std::optional<RaycastHit> FindTarget() const;
  Vec3 KeptInView(Vec3 point) const;
  Vec3 VelocityTowards(Vec3 point, float seconds) const;
  Rigidbody* DynamicBody() const;

  int fingerId = -1;
  Ref<Camera> cameraToUse;
  Vec3 offset{0};  // from the object's screen point to the finger
  float moveToFingerSpeed = 0;
  Ref<Collider> currentlyOverCollider;
  DragStatistics statistics{kDragStatisticTime};
  std::optional<Vec3> fixedUpdatePosition;  // where the physics steps are to steer the body
};
