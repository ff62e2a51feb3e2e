/*
 * Steps a single 2D simulation over Box2D, created on first use.
 */
#include "engine/physics/physics_2d.h"

#include "engine/physics/simulation.h"

void Physics2D::Step() { World().Step(Vec3(gravity, 0)); }

Simulation& Physics2D::World() {
  static Simulation world(MakeBox2dSolver());
  return world;
}
