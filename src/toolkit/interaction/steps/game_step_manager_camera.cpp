/*
 * Brings the camera on its object to the placement and lens of a target, either at once or through
 * tweens that run side by side. The tweener reports each value and each ending to a method by its
 * name.
 */
#include "toolkit/interaction/steps/game_step_manager_camera.h"

#include "toolkit/interaction/tween/object_tween_params.h"

void GameStepManagerCamera::Describe(Type<GameStepManagerCamera>& type) {
  // These names must match the strings that `TweenTo` hands to the tweener.
  type.Method("OnFieldOfView", &GameStepManagerCamera::OnFieldOfView);
  type.Method("OnOrthoSize", &GameStepManagerCamera::OnOrthoSize);
  type.Method("OnTweenComplete", &GameStepManagerCamera::OnTweenComplete);
}

void GameStepManagerCamera::CopyOtherSettings(const Camera& from, Camera& to) {
  to.orthographic = from.orthographic;
  to.cullingMask = from.cullingMask;
  to.depth = from.depth;
  to.clear = from.clear;
}

void GameStepManagerCamera::TweenTo(const Camera& target, float transitionTime,
                                    ObjectTweenEaseType easeType) {
  Camera& camera = *Get<Camera>();
  ObjectTweenParams params{.easeType = easeType,
                           .onComplete = "OnTweenComplete",
                           .time = transitionTime,
                           .position = target.Object().Position(),
                           .rotation = target.Object().EulerAngles()};
  const auto tweenValue = [&](const char* method, float from, float to) {
    params.onUpdate = method;
    params.from = from;
    params.to = to;
    ObjectTweener::ValueTo(Object(), params.ToHash());
  };

  // Tweens left from an earlier transition would go on moving the camera, and their endings would
  // be counted with the new ones.
  ObjectTweener::Stop(Object());
  ObjectTweener::MoveTo(Object(), params.ToHash());
  ObjectTweener::RotateTo(Object(), params.ToHash());
  tweenValue("OnFieldOfView", camera.fieldOfView, target.fieldOfView);
  tweenValue("OnOrthoSize", camera.orthographicSize, target.orthographicSize);
  // One each for position, rotation, field of view and orthographic size; the last to end raises
  // `OnTransitionComplete`. Both lens values are tweened whatever the projection, so the number is
  // fixed.
  tweenCount = 4;
  // These settings change as the glide begins, not when it ends.
  CopyOtherSettings(target, camera);
}

void GameStepManagerCamera::ImmediateSet(const Camera& target) {
  ObjectTweener::Stop(Object());
  Object().SetPosition(target.Object().Position());
  Object().SetRotation(target.Object().Rotation());
  OnFieldOfView(target.fieldOfView);
  OnOrthoSize(target.orthographicSize);
  CopyOtherSettings(target, *Get<Camera>());
}

void GameStepManagerCamera::OnTweenComplete() {
  if (--tweenCount == 0) OnTransitionComplete.Raise(*this);
}
