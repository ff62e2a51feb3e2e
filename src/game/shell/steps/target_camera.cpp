/*
 * Strips its object of the tag, the audio listener and the enabled camera, so that only its pose
 * and camera settings remain.
 */
#include "game/shell/steps/target_camera.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

void TargetCamera::Awake() {
  Object().tag = "Untagged";
  if (auto* listener = Get<AudioListener>()) listener->Destroy();
  if (auto* camera = Get<Camera>()) {
    camera->SetEnabled(false);
  } else {
    Log::Info("TargetCamera: no camera attached to {}", Object().name);
  }
}
