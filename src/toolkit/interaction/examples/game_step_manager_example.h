#pragma once

#include "engine/scene/component.h"

/// Starts the `GameStepManager` on its object and logs when the steps have run out.
class GameStepManagerExample : public Component {
 private:
  void Start() override;
};

/// A touch on its object completes the current step.
class StepExampleButton : public Component {
 private:
  void Start() override;
};

/// Logs the events of the `GameStep` on its object.
class StepExampleStep : public Component {
 private:
  void Awake() override;
};
