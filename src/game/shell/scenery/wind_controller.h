#pragma once

#include "engine/scene/component.h"

/// Gusts: every few seconds its object takes a new scale in depth, from -1 to 1.
class WindController : public Component {
 private:
  void Start() override { StartRoutine(Blow()); }
  Routine Blow();
};
