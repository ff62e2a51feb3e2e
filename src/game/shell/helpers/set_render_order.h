#pragma once

#include "engine/scene/component.h"

/// Gives the renderer on its object a render queue of its own.
class SetRenderOrder : public Component {
 public:
  static void Describe(Type<SetRenderOrder>& type) { type.Field("queue", &SetRenderOrder::queue); }

  int queue = 0;  // 0 leaves the material alone at the start
  /// Set it to have `queue` applied again.
  bool updateQueue = false;

 private:
  void Start() override;
  void Update() override;
  void SetRenderQueue();
};
