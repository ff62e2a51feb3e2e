#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody_base.h"

/// Keeps a solver's world like the scene. Each step compares the running colliders and bodies with what the
/// solver was last given and remakes what differs, so components and transforms need not announce changes.
/// With no body running, a step only ends the contacts that are left. Private to this folder.
class Simulation {
 public:
  explicit Simulation(std::unique_ptr<Solver> solver) : solver(std::move(solver)) {}

  void Add(ColliderBase& collider);
  void Remove(ColliderBase& collider);
  void Add(RigidbodyBase& body);
  void Remove(RigidbodyBase& body);

  /// The running colliders on those layers, oldest first.
  std::vector<ColliderBase*> Colliders(LayerMask mask) const;

  void Step(Vec3 gravity);

 private:
  struct BodyState;

  struct ColliderState {
    ColliderBase* component = nullptr;
    PlacedShape placed;
    Bounds bounds;
    /// Its geometry is null while the collider is collapsed.
    Solver::Fixture fixture;
    bool isTrigger = false;
    BodyState* body = nullptr;  // during a step
    std::unique_ptr<Solver::Body> obstacle;
  };

  struct BodyState {
    RigidbodyBase* component = nullptr;
    RigidbodyBase::Role role = RigidbodyBase::Role::Static;
    std::vector<ColliderState*> colliders;  // during a step

    // While it is dynamic: the solver's body, what that was made of, and what the scene was last told
    std::unique_ptr<Solver::Body> moving;
    std::vector<Solver::Fixture> fixtures;
    Dynamics dynamics;
    Pose pose;
    Motion motion;
  };

  BodyState* BodyAbove(const SceneObject& object) const;
  void Follow(ColliderState& collider);
  void Follow(BodyState& body, bool wake);
  void Rebuild(BodyState& body, const Pose& pose);
  bool IsDisturbed(const BodyState& body) const;

  int SubstepsNeeded() const;
  void Move(float seconds, Vec3 gravity);
  void FindOverlaps();
  void Note(const ColliderState& a, const ColliderState& b, Vec3 point, Vec3 normal);
  void WriteBack();

  std::unique_ptr<Solver> solver;
  std::optional<LayerMatrix> layers;
  std::map<ColliderId, ColliderState> colliders;
  std::list<BodyState> bodies;
  std::unordered_map<const SceneObject*, BodyState*> bodyOn;
  /// Where solid things have come, gone or moved since the last step.
  std::vector<Bounds> disturbed;
  ContactTracker contacts;
  Vec3 lastGravity{0};
};
