#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/tween/tween_options.h"

/// One step of a `GameStepManager`: where its cameras are to be, and how they get there.
class GameStep : public Component {
 public:
  static void Describe(Type<GameStep>& type) {
    type.Field("cameras", &GameStep::cameras).Field("doTransition", &GameStep::doTransition);
    type.Field("transitionTime", &GameStep::transitionTime).Field("easeType", &GameStep::easeType);
  }

  void Prepare() { OnPrepare.Raise(*this); }
  void Run() { OnRun.Raise(*this); }

  /// The target of each of the manager's cameras, in order. They never draw themselves.
  const std::vector<Ref<Camera>>& GetCameras() const { return cameras; }

  /// The step has become the current one.
  Event<GameStep&> OnPrepare;
  /// The cameras have arrived.
  Event<GameStep&> OnRun;

  bool doTransition = true;
  float transitionTime = 1;  // seconds
  ObjectTweenEaseType easeType = ObjectTweenEaseType::easeOutSine;

 private:
  std::vector<Ref<Camera>> cameras;
};
