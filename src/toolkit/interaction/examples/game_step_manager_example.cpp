/*
 * Three small components meet the step system through its manager and events: one starts it, one
 * advances it by touch, and one logs each step.
 */
#include "toolkit/interaction/examples/game_step_manager_example.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "toolkit/interaction/steps/game_step_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

void GameStepManagerExample::Start() {
  GameStepManager& manager = *Get<GameStepManager>();
  manager.Initialize(0);
  manager.OnStepsCompleted.Subscribe(this, [] { Log::Info("All steps completed!"); });
}

void StepExampleButton::Start() {
  Get<InputDetector>()->OnTouch.Subscribe(this, [] {
    // Looked up at each touch, so a scene without a manager just ignores it.
    if (auto* manager = Scene::Find<GameStepManager>()) manager->StepComplete();
  });
}

void StepExampleStep::Awake() {
  // Subscribes in Awake, ahead of the Start that initializes the manager.
  GameStep& step = *Get<GameStep>();
  step.OnPrepare.Subscribe(this, [this] { Log::Info("Prepare step {}", Object().name); });
  step.OnRun.Subscribe(this, [this] { Log::Info("Run step {}", Object().name); });
}
