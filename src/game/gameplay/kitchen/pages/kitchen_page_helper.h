#pragma once

#include "engine/scene/component.h"

/// Lights the page dots by where the rig is.
class KitchenPageHelper : public Component {
 public:
  static void Describe(Type<KitchenPageHelper>& type);

  /// Along x: 0 with the check point at the start point, 1 at the end point.
  float GetPosition() const;

 private:
  void Start() override { StartRoutine(FollowRig()); }

  Routine FollowRig();

  Ref<SceneObject> startPoint;
  Ref<SceneObject> endPoint;
  Ref<SceneObject> checkPoint;
};
