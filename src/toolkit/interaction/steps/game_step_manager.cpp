/*
 * Takes steps one by one from the front of a list and moves a set of proxy cameras to the cameras
 * that each step names. `Initialize` trims the list and makes the proxies, and `StepComplete` then
 * takes the next step, raises its `OnPrepare` and sends the proxies off. The step's `OnRun`
 * follows when the last gliding proxy has arrived, or at once if none glides.
 */
#include "toolkit/interaction/steps/game_step_manager.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "toolkit/interaction/steps/game_step_manager_camera.h"

namespace {

bool IsGone(const GameStep* step) { return step == nullptr; }

void SwitchOffCameras(const GameStep& step) {
  for (Camera* camera : step.GetCameras()) {
    if (camera) camera->SetEnabled(false);
  }
}

}  // namespace

void GameStepManager::Describe(Type<GameStepManager>& type) {
  type.Field("steps", &GameStepManager::steps);
  type.Field("initOnStart", &GameStepManager::initOnStart).Field("startStep", &GameStepManager::startStep);
  type.Field("editorOverrideStartStep", &GameStepManager::editorOverrideStartStep);
  type.Field("editorStartAtStep", &GameStepManager::editorStartAtStep);
  type.State("currentStep", &GameStepManager::currentStep);
  type.Method("StepComplete", static_cast<void (GameStepManager::*)()>(&GameStepManager::StepComplete));
}

void GameStepManager::Start() {
  started = true;
  if (initOnStart) Initialize(startStep);
}

void GameStepManager::Initialize(int skipped) {
  if (initialized) return;
  if (!started) {
    initOnStart = true;
    return;
  }
  initialized = true;
  if (Application::isEditor && editorOverrideStartStep) skipped = editorStartAtStep;
  // Destroyed steps go first, so that `skipped` counts only those that still exist.
  std::erase_if(steps, IsGone);
  if (skipped < 0 || skipped > std::ssize(steps)) {
    Log::Error("{} cannot start at step {} of {}", Object().Path(), skipped, steps.size());
    if (skipped < 0) {
      steps.clear();
      return;
    }
    // Past the end no step is shown, and the list is over at once.
    skipped = static_cast<int>(steps.size());
  }

  // This comes before the skipping, so that the cameras of skipped steps are switched off too.
  for (const GameStep* step : steps) SwitchOffCameras(*step);
  steps.erase(steps.begin(), steps.begin() + skipped);
  PrepareCameras();
  StepComplete(true);
}

Camera* GameStepManager::GetCamera(int i) const {
  return i >= 0 && i < std::ssize(cameras) && cameras[i] ? cameras[i]->Get<Camera>() : nullptr;
}

// Makes as many proxies as the largest remaining step has cameras: steps with 2, 3 and 1 need
// three.
void GameStepManager::PrepareCameras() {
  for (const GameStep* step : steps) {
    while (cameras.size() < step->GetCameras().size()) {
      SceneObject& proxy = Scene::Create(fmt::format("GameStepManagerCamera {}", cameras.size()));
      proxy.Add<Camera>();
      cameras.emplace_back(&proxy.Add<GameStepManagerCamera>());
    }
  }
}

void GameStepManager::StepComplete(bool isFirst) {
  // Steps may have been destroyed since the last call.
  std::erase_if(steps, IsGone);
  if (steps.empty()) return OnStepsCompleted.Raise();
  currentStep = steps.front();
  steps.erase(steps.begin());
  currentStep->Prepare();
  MoveToNext(isFirst);
}

void GameStepManager::MoveToNext(bool isFirst) {
  const auto& targets = currentStep->GetCameras();
  const bool glides = currentStep->doTransition && currentStep->transitionTime > 0 && !isFirst;
  tweenCount = 0;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    GameStepManagerCamera* proxy = cameras[i];
    if (!proxy) continue;
    const Camera* target = i < targets.size() ? targets[i].Get() : nullptr;
    // A transition cut short by a new step must not count towards that step's arrivals.
    proxy->OnTransitionComplete.UnsubscribeAll(this);
    proxy->ToggleCameraOn(target != nullptr);
    if (!target) {
      Log::Warning("No target camera {} disabling camera", i);
    } else if (glides) {
      proxy->OnTransitionComplete.Subscribe(this, &GameStepManager::OnTransitionComplete);
      ++tweenCount;
      proxy->TweenTo(*target, currentStep->transitionTime, currentStep->easeType);
    } else {
      proxy->ImmediateSet(*target);
    }
  }
  // With a camera on its way, `OnTransitionComplete` does this instead.
  if (tweenCount == 0) currentStep->Run();
}

void GameStepManager::OnTransitionComplete() {
  // The step may have been destroyed during the glide.
  if (--tweenCount == 0 && currentStep) currentStep->Run();
}
