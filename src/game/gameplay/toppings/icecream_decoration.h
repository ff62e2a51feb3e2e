#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "game/shell/helpers/object_destroier.h"

class Drag;
class SpriteRenderer;

/// A sweet, a fruit or a flag. It can be dragged once; let go, it falls in the ice cream's world and sticks
/// to the first ball that it touches.
class IcecreamDecoration : public Component, public ContactListener, public DestoryableObject {
 public:
  static void Describe(Type<IcecreamDecoration>& type);

  /// Forgets the stuck pieces.
  static void ResetDecorationQueue() { decorationQueue.clear(); }

  /// Makes a new piece pop up, to be dragged over `col`. When more than 30 are stuck, the oldest falls off.
  void Initialize(Collider* col, std::string_view spriteName, std::string soundName);
  /// `hitPoint` is a ball's touch collider.
  void AttachTo(SceneObject& hitPoint);
  /// It never sticks again.
  void ForceFall();

 private:
  void Start() override;
  void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(*collision.collider); }
  void OnTriggerEnter(Collider& other) override;

  static void LoosenOldestIfCrowded();
  void ScaleOut();
  void OnScaleOutFinish();
  void OnDragStart();
  void MoveUp();
  void OnDragEnd();
  void Freeze();

  static inline std::deque<Ref<IcecreamDecoration>> decorationQueue;  // the stuck pieces, oldest first

  Ref<Drag> drag;
  Ref<SpriteRenderer> pic;
  std::string soundEffectName;
  bool attached = false;
};
