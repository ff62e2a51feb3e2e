/*
 * Eases gravity toward the device's tilt between a start and a stop call. The 2D vector is worked
 * out first and the 3D one copied from it.
 */
#include "game/shell/helpers/gravity_controller.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d.h"

namespace {

constexpr float kDeadZone = 0.2F;  // sideways acceleration, in g
constexpr float kSharePerFrame = 0.2F;

}  // namespace

void GravityController::Describe(Type<GravityController>& type) {
  type.Field("maxChangeAngle", &GravityController::maxChangeAngle);
}

// Call it only while gravity is level, since a leaning one would become the new rest position.
void GravityController::StartChangeGravity() {
  defaultGravityDir = Physics2D::gravity;
  defaultGravityDir3D = Physics::gravity;
  changeGravity = true;
}

void GravityController::StopChangeGravity() {
  // Without a start the saved vectors are zero and must not be written back.
  if (!std::exchange(changeGravity, false)) return;
  Physics2D::gravity = defaultGravityDir;
  Physics::gravity = defaultGravityDir3D;
}

void GravityController::Update() {
  if (!changeGravity) return;
  // Each frame closes a fifth of the gap, so about a third is left after five frames.
  Physics2D::gravity = Lerp(Physics2D::gravity, TargetGravityDir(), kSharePerFrame);
  Physics::gravity = Vec3(Physics2D::gravity, 0);
}

Vec2 GravityController::TargetGravityDir() const {
  const Vec3 tilt = Input::Acceleration();
  if (std::abs(tilt.x) < kDeadZone) return defaultGravityDir;

  const bool beyondLimit = Angle({tilt.x, tilt.y, 0}, Vec3(defaultGravityDir, 0)) > maxChangeAngle;
  // For 10 degrees and a tilt to the right this is (0.176, -1), which leans 10 degrees from
  // straight down.
  const Vec3 limit(std::copysign(std::tan(ToRadians(maxChangeAngle)), tilt.x), -1, 0);
  return Vec2(Normalized(beyondLimit ? limit : tilt)) * glm::length(defaultGravityDir);
}
