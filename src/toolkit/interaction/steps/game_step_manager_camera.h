#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween_options.h"

/// Makes the camera on its object take the place of another: its placement, lens and view settings.
class GameStepManagerCamera : public Component {
 public:
  static void Describe(Type<GameStepManagerCamera>& type);

  /// Projection, culling mask, depth and clear mode: what cannot be blended.
  static void CopyOtherSettings(const Camera& from, Camera& to);

  /// Both end a transition that is under way, without its completion.
  void TweenTo(const Camera& target, float transitionTime, ObjectTweenEaseType easeType);
  void ImmediateSet(const Camera& target);

  void ToggleCameraOn(bool on) { Get<Camera>()->SetEnabled(on); }

  Event<GameStepManagerCamera&> OnTransitionComplete;

 private:
  void OnFieldOfView(float fov) { Get<Camera>()->fieldOfView = fov; }
  void OnOrthoSize(float size) { Get<Camera>()->orthographicSize = size; }
  void OnTweenComplete();

  int tweenCount = 0;
};
