/*
 * Moves a camera to another's position, rotation and lens, at once or as a routine over several
 * frames. The two static references hold the pair during a move and refuse a second one meanwhile.
 * Tweens carry the pose and the routine itself carries the lens. Both kinds of move finish in
 * `MoveCameraDirectly`, which copies the target's exact values, frees the references and raises
 * the event.
 */
#include "game/shell/steps/camera_helper.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/tween/easing.h"
#include "toolkit/interaction/tween/object_tween_params.h"

void CameraHelper::MoveCamera(Camera& movingCamera, Camera& targetCamera, float time) {
  if (!TrySetCameras(movingCamera, targetCamera)) return;
  // A time of 0 must not reach the curve, which divides by it.
  if (time <= 0) return MoveCameraDirectly();
  move = Routines::Start(&movingCamera, MoveCameraGradually(time));
}

void CameraHelper::CancelMove() {
  if (move) move->Stop();
  // The pose tweens run apart from the routine, so stopping the routine alone would leave the
  // camera moving.
  if (controlledCamera) ObjectTweener::Stop(controlledCamera->Object());
  controlledCamera = targetCamera = nullptr;
}

float CameraHelper::EaseInOutQuad(float currentTime, float startValue, float targetValue, float duration) {
  // From 60 to 40 the change is -20. A quarter of the way through the time the curve gives 0.125,
  // so the result is 57.5; halfway it is 50.
  return startValue + targetValue * Eased(Ease::easeInOutQuad, currentTime / duration);
}

void CameraHelper::CleanStaticEvents() {
  for (const Tracked* owner : OnCameraMoveFinish.Owners()) {
    // The class of the component that holds the subscription; a free function has none to name.
    const auto* component = dynamic_cast<const Component*>(owner);
    Log::Error("OnCameraMoveFinish is not cleaned up! {}", component ? component->Description().name : "");
    OnCameraMoveFinish.UnsubscribeAll(owner);
    Log::Error("Clean!");
  }
  OnCameraMoveFinish.Clear();
}

bool CameraHelper::TrySetCameras(Camera& movingCamera, Camera& tCamera) {
  if (controlledCamera) {
    Log::Info("CameraHelper: camera({}) in use!", controlledCamera->Object().name);
    return false;
  }
  controlledCamera = &movingCamera;
  targetCamera = &tCamera;
  return true;
}

void CameraHelper::MoveCameraDirectly() {
  controlledCamera->Object().SetPosition(targetCamera->Object().Position());
  controlledCamera->Object().SetRotation(targetCamera->Object().Rotation());
  controlledCamera->fieldOfView = targetCamera->fieldOfView;
  controlledCamera->orthographicSize = targetCamera->orthographicSize;
  // The references are cleared before the event, so a listener can start the next move from its
  // handler. In the other order `TrySetCameras` would refuse it.
  controlledCamera = targetCamera = nullptr;
  OnCameraMoveFinish.Raise();
}

Routine CameraHelper::MoveCameraGradually(float time) {
  Camera& camera = *controlledCamera;  // owns this routine, so outlives it
  const TweenOptions options = ObjectTweenParams{.easeType = ObjectTweenEaseType::easeInOutQuad,
                                                 .time = time,
                                                 .position = targetCamera->Object().Position(),
                                                 .rotation = targetCamera->Object().EulerAngles()}
                                   .ToHash();
  ObjectTweener::MoveTo(camera.Object(), options);
  ObjectTweener::RotateTo(camera.Object(), options);

  // Only the lens that the camera's projection uses is animated. The other one changes in the
  // final copy.
  const auto lens = camera.orthographic ? &Camera::orthographicSize : &Camera::fieldOfView;
  const float startLens = camera.*lens;
  const double start = Time::Now();
  // The body runs before the time is tested, so the lens is updated at least once.
  do {
    const auto elapsed = static_cast<float>(Time::Now() - start);
    // The target is checked after every frame, which the analyzer does not follow across.
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference)
    camera.*lens = EaseInOutQuad(elapsed, startLens, targetCamera.Get()->*lens - startLens, time);
    co_await NextFrame();
    // The target may have been destroyed during the wait, and the next round would read its lens.
    // The move is then dropped without a finish event.
    if (!targetCamera) co_return CancelMove();
  } while (!Time::Reached(Time::Now(), start + time));

  // The tweens have to stop first, or they could move the camera off its final pose. The copy then
  // makes up for the last frame's remainder and for a target that moved after the tweens were
  // given their goal.
  ObjectTweener::Stop(camera.Object());
  MoveCameraDirectly();
}
