#pragma once

#include <vector>

#include "toolkit/interaction/steps/game_step.h"

class GameStepManagerCamera;

/// Walks through a list of `GameStep`s. It makes cameras of its own, which glide to those of each step.
class GameStepManager : public Component {
 public:
  static void Describe(Type<GameStepManager>& type);

  /// Shows the first step after skipping `skipped`, once. Before the manager's start it only asks for that
  /// to be done at the start, with `startStep`. A number out of range is logged, and shows no step; one
  /// past the end raises `OnStepsCompleted` at once.
  void Initialize(int skipped);
  /// Goes on to the next step, also in the middle of a transition.
  void StepComplete() { StepComplete(false); }

  /// With `isFirst` the cameras jump there, whatever the step asks for.
  void StepComplete(bool isFirst);
  bool IsAtLastStep() const { return steps.empty(); }
  /// Null for a number out of range.
  Camera* GetCamera(int i) const;

  /// At each `StepComplete` with no step left.
  Event<> OnStepsCompleted;

  /// Those still to come.
  std::vector<Ref<GameStep>> steps;
  bool initOnStart = false;
  int startStep = 0;
  /// In an editor, skips `editorStartAtStep` steps whatever is asked for.
  bool editorOverrideStartStep = false;
  int editorStartAtStep = 0;

 private:
  void Start() override;

  void PrepareCameras();
  void MoveToNext(bool isFirst);
  void OnTransitionComplete();

  std::vector<Ref<GameStepManagerCamera>> cameras;
  Ref<GameStep> currentStep;
  int tweenCount = 0;  // cameras still on their way
  bool started = false;
  bool initialized = false;
};
