#pragma once

#include "engine/scene/component.h"

/// Forgives a small child's aim: a falling decoration that comes near a ball is drawn to it. It stands on the
/// piece's object.
class DecorationDropGuide : public Component {
 public:
  static void Describe(Type<DecorationDropGuide>& type);

 private:
  void Start() override;

  Routine Fall();
  /// The nearest ball of the ice cream within reach, or null.
  const SceneObject* NearestBall() const;

  float reach = 1;  // from a ball's centre
  float speed = 6;  // units a second
};
