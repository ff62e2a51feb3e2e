/*
 * Jolts the main camera and plays an animation while the button is held. The resting position is
 * kept apart from the shaken one, so the camera can be put back on release even if something else
 * moved it meanwhile.
 */
#include "game/gameplay/kitchen/blender/blender_shake_controller.h"

#include "engine/animation/animation.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/gameplay/kitchen/blender/blender_button.h"

namespace {

constexpr float kReach = 0.15F;  // along each axis
constexpr float kStep = 0.2F;    // the part of the way to a random point that a frame covers

}  // namespace

void BlenderShakeController::Describe(Type<BlenderShakeController>& type) {
  type.Field("button", &BlenderShakeController::button)
      .Field("shakeAnimation", &BlenderShakeController::shakeAnimation)
      .State("shake", &BlenderShakeController::shake);
}

void BlenderShakeController::Start() {
  button->OnButtonTouch.Subscribe(this, &BlenderShakeController::HandleOnButtonTouch);
  button->OnButtonRelease.Subscribe(this, &BlenderShakeController::HandleOnButtonRelease);
}

void BlenderShakeController::Update() {
  if (!shake) return;
  SceneObject& camera = FollowCamera();
  const Vec3 jolt{Random::Range(-kReach, kReach), Random::Range(-kReach, kReach),
                  Random::Range(-kReach, kReach)};
  // From rest, one frame moves the camera by at most 0.2 * 0.15 = 0.03 along each axis.
  camera.SetPosition(Lerp(camera.Position(), startPosition + jolt, kStep));
  shakenPosition = camera.Position();
}

void BlenderShakeController::HandleOnButtonTouch() {
  if (shake) return;
  shake = true;
  startPosition = shakenPosition = Camera::Main()->Object().Position();
  shakeAnimation->Play();
}

void BlenderShakeController::HandleOnButtonRelease() {
  shake = false;
  SceneObject& camera = FollowCamera();
  camera.SetPosition(startPosition);

  // Rewinding and sampling before the stop puts the first pose back, rather than leaving the one
  // the shake ended in.
  for (AnimationState& state : shakeAnimation->States()) state.time = 0;
  shakeAnimation->Sample();
  shakeAnimation->Stop();
}

SceneObject& BlenderShakeController::FollowCamera() {
  SceneObject& camera = Camera::Main()->Object();
  // A position other than the last shaken one means that something else moved the camera, so the
  // shake settles around the new place.
  if (camera.Position() != shakenPosition) startPosition = camera.Position();
  return camera;
}
