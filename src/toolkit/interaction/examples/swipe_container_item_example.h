#pragma once

#include "engine/scene/component.h"

class Drag;

/// Marks a collider on which a `SwipeContainerItemExample` may be dropped.
class TargetSphere : public Component {};

/// A list item with a body. Pulled onto a `TargetSphere`, or clicked, it leaves the list and falls;
/// let go anywhere else, it glides back.
class SwipeContainerItemExample : public Component {
 public:
  static void Describe(Type<SwipeContainerItemExample>& type);

 private:
  void Start() override;

  void HandleClick();
  void HandleDrag(Drag& drag);
  void HandleDragEnd(Drag& drag);
  void SetLoose();

  /// The strip that takes in an item that starts at the top of the scene.
  Ref<SceneObject> contentContainer;
};
