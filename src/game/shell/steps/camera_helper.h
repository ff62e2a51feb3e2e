#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"

/// Moves one camera at a time onto another's pose and lens. A move ends with its cameras.
class CameraHelper {
 public:
  /// Raised once for each move that arrives.
  static inline Event<> OnCameraMoveFinish;

  /// At once when `time` is 0 or less. Refused, with a log line, while another move runs.
  static void MoveCamera(Camera& movingCamera, Camera& targetCamera, float time);
  /// Leaves the camera where it is, with no finish event.
  static void CancelMove();

  /// The curve of a move. `targetValue` is the change from `startValue`, not the end.
  static float EaseInOutQuad(float currentTime, float startValue, float targetValue, float duration);

  /// Drops whatever is still subscribed, one by one, each with an error in the log that names the class of
  /// the component it belongs to.
  static void CleanStaticEvents();

 private:
  static bool TrySetCameras(Camera& movingCamera, Camera& tCamera);
  static void MoveCameraDirectly();
  static Routine MoveCameraGradually(float time);

  static inline Ref<Camera> controlledCamera;  // set only during a move: the lock
  static inline Ref<Camera> targetCamera;
  static inline Ref<RunningRoutine> move;
};
