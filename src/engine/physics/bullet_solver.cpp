/*
 * Simulates in space with Bullet. A geometry owns a collision shape, a body owns a rigid body that
 * is registered in the world, and the solver owns that world. Obstacles use their shape directly,
 * while dynamic bodies wrap theirs in a compound centred on the centre of mass, so poses are
 * converted on the way in and out. User pointers lead from Bullet's objects back to these classes
 * in callbacks and contacts. `Step` prepares each moving body, advances the world once and
 * collects contacts. Bodies must be destroyed before the solver.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/solver.h"
#include "engine/render/mesh.h"

namespace {

constexpr float kSkin = 0.005F;  // half the thickness of a flat shape, and the margin around a mesh
// A contact point with a wider gap counts only if it passed on an impulse.
constexpr float kTouchingGap = 0.005F;
constexpr float kFastestSpin = 7;     // radians a second
constexpr float kSlowestBounce = 1;   // units a second
constexpr float kSleepSpeed = 0.05F;  // units a second
constexpr float kSleepSpin = 0.3F;    // radians a second

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(const Pose& pose) {
  const Quat q = pose.rotation;
  // `btQuaternion` takes w last, while `Quat` takes it first.
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

class BulletGeometry : public Solver::Geometry {
 public:
  // The centre of the shape's bounds stands for its centre of mass. The overload of `Build` for
  // the kind of shape fills `shape`, which must exist before the user pointer is set on it.
  explicit BulletGeometry(const Shape& form) : centre(LocalBounds(form).Center()) {
    std::visit([this](const auto& kind) { Build(kind); }, form);
    shape->setUserPointer(this);
  }

  static BulletGeometry& Of(Solver::Geometry& geometry) { return static_cast<BulletGeometry&>(geometry); }

  /// Bullet asks this for each pair of shapes of which one is in a compound, as all dynamic ones are.
  static bool LayersTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const auto surfaceOf = [](const btCollisionShape* shape) {
      return static_cast<const BulletGeometry*>(shape->getUserPointer())->surface;
    };
    return (surfaceOf(a).touchedLayers & surfaceOf(b).layerBit) != 0;
  }

  Vec3 centre;
  // Written by `BulletBody::Enter`, as Bullet hands only shapes to `LayersTouch`. There is one per
  // geometry, so fixtures with different surfaces need a geometry each.
  Surface surface;
  // The mesh shape keeps a pointer to these triangles, so they are declared first and destroyed
  // last.
  btTriangleMesh triangles;
  std::unique_ptr<btCollisionShape> shape;

 private:
  void Build(const SphereShape& sphere) { shape = std::make_unique<btSphereShape>(sphere.radius); }

  void Build(const BoxShape& box) {
    // A box of no thickness gets a half size of 0.005 and so becomes 0.01 thick.
    shape = std::make_unique<btBoxShape>(ToBullet(glm::max(box.halfSize, kSkin)));
  }

  void Build(const MeshShape& form) {
    const Mesh::Indices indices = form.mesh->Triangles();
    const auto corner = [&](std::size_t i) {
      return ToBullet(form.mesh->Vertices()[indices[i]].position * form.scale);
    };
    if (indices.empty()) {
      // Without triangles there is nothing to build from; the empty shape collides with nothing.
      shape = std::make_unique<btEmptyShape>();
    } else if (form.convex) {
      auto hull = std::make_unique<btConvexHullShape>();
      // Corners shared by triangles are added repeatedly; the optimizing then drops what the hull
      // does not need. The bounds are not updated for each point but once at the end, after the
      // margin, which they include.
      for (std::size_t i = 0; i < indices.size(); ++i) hull->addPoint(corner(i), false);
      hull->optimizeConvexHull();
      hull->setMargin(kSkin);
      hull->recalcLocalAabb();
      shape = std::move(hull);
    } else {
      // An incomplete last triangle is left out: seven indices give the triangles at 0 and 3, as 6
      // + 2 is not below 7.
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
      }
      // Bullet means this shape for things that do not move.
      shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
      shape->setMargin(kSkin);
    }
  }
};

class BulletBody : public Solver::Body {
 public:
  /// An obstacle.
  BulletBody(btDynamicsWorld& world, const Pose& pose, const Solver::Fixture& fixture)
      : world(world), fixtures{fixture}, body(0, nullptr, BulletGeometry::Of(*fixture.geometry).shape.get()) {
    // The mass of 0 given above makes the body static.
    Enter(pose);
  }

  BulletBody(btDynamicsWorld& world, const Pose& pose, std::span<const Solver::Fixture> parts,
             const Dynamics& dynamics)
      : world(world),
        fixtures(parts.begin(), parts.end()),
        gravityScale(dynamics.gravityScale),
        body(dynamics.mass, nullptr, &nothing) {
    // Without fixtures there is no shape to derive the inertia from, so the mass is used on each
    // axis: 2 gives (2, 2, 2), and the body can still turn.
    btVector3 inertia = ToBullet(Vec3(dynamics.mass));
    if (!fixtures.empty()) {
      BuildCompound();
      compound.calculateLocalInertia(dynamics.mass, inertia);
    }
    body.setMassProps(dynamics.mass, inertia);
    // A factor of 0 locks the axis against impulses.
    body.setLinearFactor(ToBullet(dynamics.freeMoves));
    body.setAngularFactor(ToBullet(dynamics.freeTurns));
    // Bullet's damping is the share of the speed lost in a second.
    body.setDamping(1 - std::exp(-dynamics.drag), 1 - std::exp(-dynamics.angularDrag));
    body.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    // Comes last, because Bullet sorts bodies into static and moving ones by their mass as they
    // are added.
    Enter(pose);
  }

  // Takes the body out of the world while its shapes still exist.
  ~BulletBody() override { world.removeRigidBody(&body); }

  static BulletBody& Of(const btCollisionObject* object) {
    return *static_cast<BulletBody*>(object->getUserPointer());
  }

  // Undoes the shift of `SetPose`. With a centre of mass at (0, 1, 0), an unturned body posed at
  // the origin lies at (0, 1, 0) for Bullet, and reads as the origin again here.
  Pose GetPose() const override { return FromBullet(body.getWorldTransform()) * Pose{-centreOfMass}; }

  void SetPose(const Pose& pose) override {
    body.setCenterOfMassTransform(ToBullet(pose * Pose{centreOfMass}));
    // The world refreshes the bounds of active bodies only, so a sleeping body or an obstacle that
    // was moved needs this. During `Enter` the body is not in the world yet, and adding it
    // computes the bounds.
    if (body.isInWorld()) world.updateSingleAabb(&body);
  }

  Motion GetMotion() const override {
    return {FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
  }

  void SetMotion(const Motion& motion) override {
    // Bullet does not apply the factors to a velocity set directly, so locked axes are zeroed
    // here.
    body.setLinearVelocity(ToBullet(motion.velocity) * body.getLinearFactor());
    body.setAngularVelocity(ToBullet(motion.angularVelocity) * body.getAngularFactor());
  }

  void AddAngularImpulse(Vec3 impulse) override { body.applyTorqueImpulse(ToBullet(impulse)); }
  bool IsAwake() const override { return body.isActive(); }
  void Wake() override { body.activate(); }

  void PrepareStep(Vec3 gravity) {
    // Set on each body before each step, because the scale differs from body to body; the world's
    // own gravity is overruled.
    body.setGravity(ToBullet(gravity * gravityScale));
    // A small body has so little inertia that any torque would spin it into a blur.
    if (const float spin = body.getAngularVelocity().length(); spin > kFastestSpin) {
      // Keeps the axis and cuts the speed: a spin of 14 is multiplied by 0.5.
      body.setAngularVelocity(body.getAngularVelocity() * (kFastestSpin / spin));
    }
  }

  /// `child` is a contact point's index, which for an obstacle means a triangle or nothing.
  ColliderId ColliderAt(int child) const {
    // The compound's children are in the order of `fixtures`, so the index fits both. An obstacle
    // has one fixture: triangle 12 is out of range and falls back to index 0.
    return fixtures[child >= 0 && child < std::ssize(fixtures) ? child : 0].id;
  }

 private:
  // The centre of mass is the plain mean of the fixtures' centres, whatever their sizes: centres
  // at x = 0 and x = 2 give 1, and the children then lie at -1 and 1. The second loop needs the
  // finished mean, so the two cannot be joined.
  void BuildCompound() {
    for (const auto& fixture : fixtures) {
      const Vec3 centre = (fixture.pose * Pose{BulletGeometry::Of(*fixture.geometry).centre}).position;
      centreOfMass += centre / static_cast<float>(fixtures.size());
    }
    for (const auto& fixture : fixtures) {
      compound.addChildShape(ToBullet(Pose{-centreOfMass} * fixture.pose),
                             BulletGeometry::Of(*fixture.geometry).shape.get());
    }
    body.setCollisionShape(&compound);
  }

  void Enter(const Pose& pose) {
    // The pointer and the pose must be set before the body is added, as contacts find the body
    // through the one and its first bounds come from the other.
    body.setUserPointer(this);
    SetPose(pose);
    if (fixtures.empty()) {
      // With an empty group and mask it meets nothing, but it still moves and falls.
      world.addRigidBody(&body, 0, 0);
      return;
    }
    for (const auto& fixture : fixtures) BulletGeometry::Of(*fixture.geometry).surface = fixture.surface;
    // Bullet has one material a body, and multiplies the frictions of the two that meet.
    body.setFriction(std::sqrt(fixtures[0].surface.friction));
    // Both values come from the first fixture alone. The square root makes frictions of 0.4 and
    // 0.9 meet as 0.6; bounciness needs none, as the solver's callback takes the larger of the
    // two.
    body.setRestitution(fixtures[0].surface.bounciness);
    world.addRigidBody(&body);
  }

  btDynamicsWorld& world;
  std::vector<Solver::Fixture> fixtures;
  float gravityScale = 0;
  Vec3 centreOfMass{0};
  btEmptyShape nothing;
  btCompoundShape compound;
  // Declared after the shapes it points to, so that it is destroyed before them.
  btRigidBody body;
};

struct OverlapFinder : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet also reports points of shapes that are merely near, with a positive distance.
    found = found || point.getDistance() <= 0;
    return 0;
  }

  bool found = false;
};

class BulletSolver : public Solver {
 public:
  BulletSolver() {
    // These callbacks and the deactivation time are Bullet's globals, so they hold for each Bullet
    // world in the process.
    gCompoundChildShapePairCallback = BulletGeometry::LayersTouch;
    gCompoundCompoundChildShapePairCallback = BulletGeometry::LayersTouch;
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
      return std::max(a->getRestitution(), b->getRestitution());
    };
    gDeactivationTime = 0.5F;
    world.setForceUpdateAllAabbs(false);
    // Contacts that close more slowly than this do not bounce, which lets things come to rest.
    world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
    // Heaps of thin things creep for ever with Bullet's one direction of friction and ten iterations.
    world.getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    world.getSolverInfo().m_numIterations = 25;
    // Overlaps are undone without turning into speed, so things made inside each other do not burst
    // apart.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Boxes keep all their contact points only while they overlap a little.
    world.getSolverInfo().m_linearSlop = kSkin;
  }

  std::shared_ptr<Geometry> MakeGeometry(const Shape& shape) override {
    return std::make_shared<BulletGeometry>(shape);
  }

  std::unique_ptr<Body> MakeObstacle(const Pose& pose, const Fixture& fixture) override {
    return std::make_unique<BulletBody>(world, pose, fixture);
  }

  std::unique_ptr<Body> MakeDynamicBody(const Pose& pose, std::span<const Fixture> fixtures,
                                        const Dynamics& dynamics) override {
    return std::make_unique<BulletBody>(world, pose, fixtures, dynamics);
  }

  bool Overlap(Geometry& a, const Pose& poseA, Geometry& b, const Pose& poseB) override {
    // These objects never enter the world. Their shapes are no compounds, so `LayersTouch` is not
    // asked and layers play no part.
    btCollisionObject first, second;
    first.setCollisionShape(BulletGeometry::Of(a).shape.get());
    first.setWorldTransform(ToBullet(poseA));
    second.setCollisionShape(BulletGeometry::Of(b).shape.get());
    second.setWorldTransform(ToBullet(poseB));
    OverlapFinder finder;
    world.contactPairTest(&first, &second, finder);
    return finder.found;
  }

  std::vector<SolverContact> Step(float seconds, Vec3 gravity) override {
    const auto& moving = world.getNonStaticRigidBodies();
    for (int i = 0; i < moving.size(); ++i) BulletBody::Of(moving[i]).PrepareStep(gravity);
    // With 0 substeps Bullet advances by exactly `seconds` in one step, without saving up time or
    // interpolating.
    world.stepSimulation(seconds, 0);
    return Contacts();
  }

 private:
  std::vector<SolverContact> Contacts() {
    std::vector<SolverContact> contacts;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      for (int k = 0; k < manifold.getNumContacts(); ++k) {
        const btManifoldPoint& point = manifold.getContactPoint(k);
        // A gap of 0.003 counts as touching; one of 0.008 counts only when an impulse was applied.
        if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
        contacts.push_back({BulletBody::Of(manifold.getBody0()).ColliderAt(point.m_index0),
                            BulletBody::Of(manifold.getBody1()).ColliderAt(point.m_index1),
                            FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
        // One contact for each manifold is enough, so the first point that qualifies ends the
        // search.
        break;
      }
    }
    return contacts;
  }

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet allocates its pools in advance; when they are used up it takes further memory from
    // the heap.
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }

  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraintSolver;
  // Declared last, as it uses all the members above and must be destroyed before them.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
};

}  // namespace

std::unique_ptr<Solver> MakeBulletSolver() { return std::make_unique<BulletSolver>(); }
