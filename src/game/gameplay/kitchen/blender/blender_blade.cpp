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
  const float step = acceleration * Time::Delta();
  currentSpeed = active ? MoveTowards(currentSpeed, maxSpeed, step) : MoveTowards(currentSpeed, 0, step / 2);
  if (currentSpeed <= 0) return;
  const Quat turn = FromEuler(rotateAxis * currentSpeed * Time::Delta());
  bladeModel->SetLocalRotation(glm::normalize(bladeModel->LocalRotation() * turn));
}
