#pragma once

#include "engine/core/math.h"

class Simulation;

/// The 2D world. It and the 3D world know nothing of each other.
class Physics2D {
 public:
  static inline Vec2 gravity{0, -9.81F};

  /// Moves the bodies on by `Time::kFixedDelta`, then delivers the contacts.
  static void Step();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  static Simulation& World();
};
