#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Brings `dragArea` to the height of its object whenever the object's `Drag` starts, so that things at
/// different heights can share one drag surface. As that surface may then cover other things, it lets all
/// touches through colliders that carry no detector.
class PickupWithOffset : public Component {
 public:
  static void Describe(Type<PickupWithOffset>& type);

  Event<PickupWithOffset&> OnDragAreaUpdate;

  Ref<SceneObject> dragArea;

 private:
  void Start() override;
  void CheckParts() const;
  void HandleDragStart();
};
