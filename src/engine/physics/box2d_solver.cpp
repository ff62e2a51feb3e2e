/*
 * Simulates in the plane with Box2D: positions lose their z, and rotations shrink to an angle
 * about z. Each body keeps its own copies of the fixtures it was made from, and Box2D's fixtures
 * point back at them, which is how the layer filter and the contact list find layers and ids.
 * `Step` sets the gravity, advances the world once and then collects the touching pairs. Bodies
 * must be destroyed before their solver, as their destructor uses its world.
 */
#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/solver.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

Vec3 FromBox2d(b2Vec2 v) { return {v.x, v.y, 0}; }

/// Radians about z.
float AngleOf(const Pose& pose) { return 2 * std::atan2(pose.rotation.z, pose.rotation.w); }

b2Transform ToBox2d(const Pose& pose) { return {ToBox2d(pose.position), b2Rot(AngleOf(pose))}; }

// Holds a circle or a box as plain numbers, from which Box2D shapes are built when needed. Any
// other kind of shape leaves both fields unset, so it has no pieces and touches nothing.
class Box2dGeometry : public Solver::Geometry {
 public:
  explicit Box2dGeometry(const Shape& shape) {
    if (const auto* circle = std::get_if<SphereShape>(&shape)) radius = circle->radius;
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
      // A box without thickness would give a degenerate polygon, which Box2D does not accept, so
      // each half size is at least the slop.
      const Vec2 half = glm::max(Vec2(box->halfSize), b2_linearSlop);
      corners = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
  }

  // The cast is unchecked: the geometry must come from a `Box2dSolver`.
  static const Box2dGeometry& Of(const Solver::Geometry& geometry) {
    return static_cast<const Box2dGeometry&>(geometry);
  }

  /// Calls `visit` with the circle or the box, moved by `transform`.
  template <class Visitor>
  void ForEachPiece(const b2Transform& transform, Visitor visit) const {
    // The transform is worked into the shape itself: a circle under a transform to (1, 0) has its
    // centre there. The shape lives only during the call of `visit`, which must not keep its
    // address.
    if (radius > 0) {
      b2CircleShape circle;
      circle.m_radius = radius;
      circle.m_p = transform.p;
      visit(circle);
    }
    if (!corners.empty()) {
      b2Vec2 moved[b2_maxPolygonVertices];
      for (std::size_t i = 0; i < corners.size(); ++i) moved[i] = b2Mul(transform, ToBox2d(corners[i]));
      b2PolygonShape polygon;
      polygon.Set(moved, static_cast<int>(corners.size()));
      visit(polygon);
    }
  }

 private:
  float radius = 0;
  std::vector<Vec2> corners;  // a box's, anticlockwise
};

// Reads the pointer that `Attach` stored.
const Solver::Fixture& FixtureOf(b2Fixture* fixture) {
  return *reinterpret_cast<const Solver::Fixture*>(fixture->GetUserData().pointer);
}

class Box2dBody : public Solver::Body {
 public:
  Box2dBody(b2World& world, b2BodyDef definition, const Pose& pose, std::span<const Solver::Fixture> parts)
      : fixtures(parts.begin(), parts.end()) {
    definition.position = ToBox2d(pose.position);
    definition.angle = AngleOf(pose);
    body = world.CreateBody(&definition);
    // Runs over the member and not over `parts`, because `Attach` stores the address of each
    // element.
    for (const auto& fixture : fixtures) Attach(fixture);
  }

  ~Box2dBody() override { body->GetWorld()->DestroyBody(body); }

  /// Keeps the spread of the mass that the fixtures' areas give.
  void SetMass(float mass) {
    b2MassData data;
    body->GetMassData(&data);
    // Mass and inertia scale together: fixtures with an area of 4 give a mass of 4 at density 1,
    // so a wanted mass of 2 halves the inertia. Without any mass there is no ratio to apply.
    if (data.mass > 0) data.I *= mass / data.mass;
    if (body->IsFixedRotation()) data.I = 0;
    data.mass = mass;
    body->SetMassData(&data);
  }

  Pose GetPose() const override {
    // The angle comes in radians and is turned into degrees for `AngleAxis`. A z given to
    // `SetPose` is not kept; it reads as 0.
    return {FromBox2d(body->GetPosition()), AngleAxis(ToDegrees(body->GetAngle()), kForward)};
  }

  void SetPose(const Pose& pose) override { body->SetTransform(ToBox2d(pose.position), AngleOf(pose)); }

  Motion GetMotion() const override {
    return {FromBox2d(body->GetLinearVelocity()), kForward * body->GetAngularVelocity()};
  }

  void SetMotion(const Motion& motion) override {
    body->SetLinearVelocity(ToBox2d(motion.velocity));
    // A fixed rotation only takes the body's inertia away; a spin set directly would still turn
    // it.
    body->SetAngularVelocity(body->IsFixedRotation() ? 0 : motion.angularVelocity.z);
  }

  void AddAngularImpulse(Vec3 impulse) override { body->ApplyAngularImpulse(impulse.z, true); }
  bool IsAwake() const override { return body->IsAwake(); }
  void Wake() override { body->SetAwake(true); }

 private:
  void Attach(const Solver::Fixture& fixture) {
    Box2dGeometry::Of(*fixture.geometry).ForEachPiece(ToBox2d(fixture.pose), [&](const b2Shape& piece) {
      b2FixtureDef definition;
      // Box2D clones the shape in `CreateFixture`, so a pointer to the passing piece is enough.
      definition.shape = &piece;
      // Makes the mass equal to the area, which `SetMass` then scales.
      definition.density = 1;
      definition.friction = fixture.surface.friction;
      definition.restitution = fixture.surface.bounciness;
      definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&fixture);
      body->CreateFixture(&definition);
    });
  }

  // Box2D's fixtures hold addresses of these elements, so the vector must never grow or move;
  // const ensures that.
  const std::vector<Solver::Fixture> fixtures;
  b2Body* body = nullptr;
};

/// Box2D's own filter has bits for only sixteen layers.
class LayerFilter : public b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    // Only the mask of `a` is consulted, so the masks of two layers must agree with each other.
    return (FixtureOf(a).surface.touchedLayers & FixtureOf(b).surface.layerBit) != 0;
  }
};

class Box2dSolver : public Solver {
 public:
  Box2dSolver() { world.SetContactFilter(&filter); }

  std::shared_ptr<Geometry> MakeGeometry(const Shape& shape) override {
    return std::make_shared<Box2dGeometry>(shape);
  }

  std::unique_ptr<Body> MakeObstacle(const Pose& pose, const Fixture& fixture) override {
    // A default definition makes a static body.
    return std::make_unique<Box2dBody>(world, b2BodyDef(), pose, std::span(&fixture, 1));
  }

  std::unique_ptr<Body> MakeDynamicBody(const Pose& pose, std::span<const Fixture> fixtures,
                                        const Dynamics& dynamics) override {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.gravityScale = dynamics.gravityScale;
    definition.linearDamping = dynamics.drag;
    definition.angularDamping = dynamics.angularDrag;
    // Turning about z is the only turning there is in the plane, so the other axes are not
    // consulted.
    definition.fixedRotation = dynamics.freeTurns.z == 0;
    auto body = std::make_unique<Box2dBody>(world, definition, pose, fixtures);
    // Comes after the fixtures are attached, since each new fixture with a density makes Box2D
    // compute the mass afresh.
    body->SetMass(dynamics.mass);
    return body;
  }

  bool Overlap(Geometry& a, const Pose& poseA, Geometry& b, const Pose& poseB) override {
    // The pieces stay in their own coordinates, and the poses go to the test instead. No body is
    // made and no layer is consulted.
    const b2Transform identity = ToBox2d(Pose{});
    bool found = false;
    Box2dGeometry::Of(a).ForEachPiece(identity, [&](const b2Shape& first) {
      Box2dGeometry::Of(b).ForEachPiece(identity, [&](const b2Shape& second) {
        found = found || b2TestOverlap(&first, 0, &second, 0, ToBox2d(poseA), ToBox2d(poseB));
      });
    });
    return found;
  }

  std::vector<SolverContact> Step(float seconds, Vec3 gravity) override {
    world.SetGravity(ToBox2d(gravity));
    world.Step(seconds, kVelocityIterations, kPositionIterations);

    std::vector<SolverContact> contacts;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
      // The list also has pairs of which only the bounding boxes overlap.
      if (!contact->IsTouching()) continue;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // Each touching pair gives one contact, at its first point even if it has two. Box2D's
      // normal points from A to B; it is negated to point from B to A, as in the Bullet solver.
      contacts.push_back({FixtureOf(contact->GetFixtureA()).id, FixtureOf(contact->GetFixtureB()).id,
                          FromBox2d(manifold.points[0]), -FromBox2d(manifold.normal)});
    }
    return contacts;
  }

 private:
  // Declared before the world, which keeps a pointer to it, so that it is destroyed after the
  // world.
  LayerFilter filter;
  b2World world{b2Vec2(0, 0)};
};

}  // namespace

std::unique_ptr<Solver> MakeBox2dSolver() { return std::make_unique<Box2dSolver>(); }
