#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/shell/helpers/object_destroier.h"

class Blender;
class Renderer;
struct InputDetectorTouch;

/// A piece of an ingredient. It follows the finger that made it; let go over a blender it goes in, and
/// anywhere else it falls out of the level. Its object has a `Drag`, a kinematic body and a collider.
class StuffInBlender : public Component, public DestoryableObject {
 public:
  static void Describe(Type<StuffInBlender>& type);

  static constexpr int kFirstRenderQueue = 3002;
  /// For the next piece's `blendRenderer`, so that later pieces are drawn over earlier ones.
  static inline int stuffInBlenderRenderQueue = kFirstRenderQueue;

  static inline Event<> OnStuffDragStart;
  /// A piece was let go beside the blender.
  static inline Event<> OnStuffFall;

  /// Grows the piece from nothing. With a `finger` below 0 it is dropped where it is.
  void Initialize(const std::vector<Ref<Collider>>& dragColliders, int finger, std::string melody);

  void EnablePhysics(Vec3 startForce);
  void DisablePhysics();

 protected:
  virtual void PlayDragSound() {}

  // Both are drawn after the mixture, so they show through it.
  Ref<Renderer> normalRenderer;
  Ref<Renderer> blendRenderer;  // what sets the piece off inside the jar
  std::string soundName;

 private:
  void Awake() override;

  void ScaleOut();
  void OnMoveOutFinish();
  void HandleOnDragStart();
  void HandleOnDragEnd();
  void HandleOnTouchReleaseAnywhere(const InputDetectorTouch& touch);
  void StopDraging();
  /// The blender that the piece is in front of, as the main camera sees it, or null.
  Blender* OnBlender() const;
  void OnReleaseOutOfBlender();
  void Fall();

  int fingerId = -1;
};
