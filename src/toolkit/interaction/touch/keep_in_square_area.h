#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Keeps its object's position inside an axis-aligned box.
class KeepInSquareArea : public Component {
 public:
  static void Describe(Type<KeepInSquareArea>& type);

  /// Corrects the position now. It can be subscribed to a `Drag`'s event of the same name.
  void OnDrag();

  /// After every correction, even one that changed nothing.
  Event<KeepInSquareArea&> OnPositionCorrect;

  /// The box is in the parent's space, not the world's.
  bool local = false;
  Vec3 worldCenter{0};
  Vec3 size{0};
  bool doOnFixedUpdate = true;
  bool doOnUpdate = false;
  bool doOnLateUpdate = true;

 private:
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
};
