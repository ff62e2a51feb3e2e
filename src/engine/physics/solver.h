#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

/// Numbers the colliders in the order they were made, which is also the order of their contacts.
using ColliderId = std::uint32_t;

/// How a collider meets others.
struct Surface {
  bool operator==(const Surface&) const = default;

  std::uint32_t layerBit = 0;
  std::uint32_t touchedLayers = 0;
  float friction = 0;
  float bounciness = 0;
};

/// What decides how a dynamic body moves.
struct Dynamics {
  bool operator==(const Dynamics&) const = default;

  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0;
  /// For each world axis, 1 when the body may move along it or turn about it, 0 when not.
  Vec3 freeMoves{1};
  Vec3 freeTurns{1};
};

struct Motion {
  bool operator==(const Motion&) const = default;

  Vec3 velocity{0};
  /// Radians a second about each world axis.
  Vec3 angularVelocity{0};
};

struct SolverContact {
  ColliderId a = 0, b = 0;
  Vec3 point{0};
  /// From `b` towards `a`.
  Vec3 normal{0};
};

/// A rigid-body library, with no knowledge of scenes or triggers. Private to this folder.
class Solver {
 public:
  /// A shape in the library's own form.
  class Geometry {
   public:
    virtual ~Geometry() = default;
  };

  /// A solid part of a body.
  struct Fixture {
    ColliderId id = 0;
    std::shared_ptr<Geometry> geometry;
    /// Relative to the body.
    Pose pose;
    Surface surface;
  };

  /// In the solver's world for as long as it lives.
  class Body {
   public:
    virtual ~Body() = default;
    virtual Pose GetPose() const = 0;
    virtual void SetPose(const Pose& pose) = 0;
    virtual Motion GetMotion() const = 0;
    virtual void SetMotion(const Motion& motion) = 0;
    virtual void AddAngularImpulse(Vec3 impulse) = 0;
    virtual bool IsAwake() const = 0;
    virtual void Wake() = 0;
  };

  virtual ~Solver() = default;

  virtual std::shared_ptr<Geometry> MakeGeometry(const Shape& shape) = 0;
  /// An immovable body of one fixture, which sits at the body's origin.
  virtual std::unique_ptr<Body> MakeObstacle(const Pose& pose, const Fixture& fixture) = 0;
  virtual std::unique_ptr<Body> MakeDynamicBody(const Pose& pose, std::span<const Fixture> fixtures,
                                                const Dynamics& dynamics) = 0;

  virtual bool Overlap(Geometry& a, const Pose& poseA, Geometry& b, const Pose& poseB) = 0;
  /// Moves the dynamic bodies on and gives the fixtures that touch, sleeping ones included.
  virtual std::vector<SolverContact> Step(float seconds, Vec3 gravity) = 0;
};

std::unique_ptr<Solver> MakeBulletSolver();
/// Works in the x-y plane.
std::unique_ptr<Solver> MakeBox2dSolver();
