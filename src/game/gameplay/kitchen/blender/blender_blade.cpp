#include "game/gameplay/kitchen/blender/blender_blade.h"

#include "engine/core/time.h"

void BlenderBlade::Describe(Type<BlenderBlade>& type) {
  type.Field("acceleration", &BlenderBlade::acceleration)
      .Field("maxSpeed", &BlenderBlade::maxSpeed)
      .Field("rotateAxis", &BlenderBlade::rotateAxis)
      .Field("bladeModel", &BlenderBlade::bladeModel)
      .State("active", &BlenderBlade::active)
      .State("currentSpeed", &BlenderBlade::currentSpeed);
}

void BlenderBlade::Update() {
  if (active) {
    currentSpeed = currentSpeed < maxSpeed ? currentSpeed + acceleration * Time::Delta() : maxSpeed;
  } else if (currentSpeed > 0) {
    currentSpeed -= acceleration / 2 * Time::Delta();
  } else {
    currentSpeed = 0;
    return;
  }
  // The frame that overshoots the top speed, or runs down past rest, does not turn; the next one
  // holds the top speed, or stops.
  if (currentSpeed <= 0 || currentSpeed > maxSpeed) return;
  const Quat turn = FromEuler(rotateAxis * currentSpeed * Time::Delta());
  bladeModel->SetLocalRotation(glm::normalize(bladeModel->LocalRotation() * turn));
}
