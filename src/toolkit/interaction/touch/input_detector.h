#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

class InputDetector;

/// What the handlers of one touch are told.
struct InputDetectorTouch {
  int fingerId = 0;
  Vec2 position{0};  // screen pixels

  // Filled only when a detector gets an event of its own.
  Ref<InputDetector> source;
  Vec3 worldPosition{0};
  Ref<Camera> camera;
  Ray ray;
  RaycastHit hitInfo;
};

/// Makes the collider on its object touchable. Once a frame the first detector to run casts every touch
/// into the scene, raises the touched detector's event, and then the class's event, hit or not.
/// A cancelled touch raises nothing, not even a release.
class InputDetector : public Component {
 public:
  using TouchEvent = Event<const InputDetectorTouch&>;

  struct Pick {
    RaycastHit hit;
    Camera* camera;
    Ray ray;
  };

  static void Describe(Type<InputDetector>& type) { type.Field("detectMove", &InputDetector::detectMove); }

  /// While off, all touches are ignored, releases too.
  static void ToggleInputHandling(bool handle);

  /// With any exclusive camera, only those are picked through. Null returns to all cameras.
  static void SetExclusiveCamera(Camera* camera);
  static void AddExclusiveCamera(Camera* camera);
  static void RemoveExclusiveCamera(Camera* camera);

  /// The order of picking, -1 when `a` comes first: the topmost camera, and of its hits the nearest.
  static int SortCamera(const Camera& a, const Camera& b);
  static int SortHits(const RaycastHit& a, const RaycastHit& b);
  /// What lies under a screen point, asking the topmost camera first.
  static std::optional<Pick> RayCastCameras(Vec2 position);
  static void processTouchAt(Vec2 position, TouchPhase phase, int index);

  static inline TouchEvent OnTouchAnywhere;
  static inline TouchEvent OnTouchReleaseAnywhere;
  static inline TouchEvent OnTouchMoveAnywhere;

  /// Lets touches through colliders that carry no detector. Otherwise the nearest collider takes them.
  static inline bool considerOnlyColliderWithScriptAttached = false;
  /// The layers to pick. None leaves it to each camera's culling mask.
  static inline std::optional<LayerMask> mask;

  TouchEvent OnTouch;
  TouchEvent OnTouchRelease;
  /// After `OnTouchRelease`, when the last touch that began on a detector began on this one.
  TouchEvent OnTouchAndRelease;
  TouchEvent OnTouchMove;

  /// Asks for `OnTouchMove`. Moves are processed at all only while some detector asks.
  bool detectMove = false;

 private:
  void Awake() override { instances.push_back(this); }
  void Update() override;
  void OnDestroy() override { std::erase(instances, this); }

  void Raise(TouchPhase phase, const InputDetectorTouch& touch);

  static inline std::vector<InputDetector*> instances;
  static inline std::vector<Ref<Camera>> exclusiveCameras;
  static inline Ref<InputDetector> lastTouchedDetector;
  static inline std::optional<std::uint64_t> processedFrame;
  static inline bool handleInput = true;
};
