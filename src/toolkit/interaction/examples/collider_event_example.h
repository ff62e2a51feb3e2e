#pragma once

#include "engine/scene/component.h"

class ParticleSystem;

/// A ball that a touch tosses up, and that sets off `sparks` at each contact that its
/// `ColliderEventListener` reports.
class ColliderEventExample : public Component {
 public:
  static void Describe(Type<ColliderEventExample>& type);

 private:
  void Start() override;

  Ref<ParticleSystem> sparks;
  float tossSpeed = 7;  // units a second
};
