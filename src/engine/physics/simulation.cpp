/*
 * Runs a physics step: it brings the solver's world in line with the scene, moves it on and writes
 * the result back. Colliders are followed first, to find their bodies and build their fixtures;
 * bodies come second, as they are built from those fixtures and woken by the areas in `disturbed`.
 * Each substep then moves the solver and notes contacts and trigger overlaps. Objects are placed
 * before the contacts are delivered. The pointers between colliders and bodies are set anew in
 * each step and hold only during it.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace {

constexpr float kLightestMass = 1e-4F;
constexpr float kWakingReach = 0.05F;

// A fast body takes its step in parts, so that it jumps over nothing thin.
constexpr float kShortestStride = 0.04F;
constexpr int kMostSubsteps = 8;

bool Overlap(const Bounds& a, const Bounds& b, float reach = 0) {
  return glm::all(glm::lessThanEqual(a.min - reach, b.max)) &&
         glm::all(glm::lessThanEqual(b.min - reach, a.max));
}

// Comparing geometry by pointer is enough, as Follow makes a new one only when something about the
// collider changes.
bool AlikeFixtures(const Solver::Fixture& a, const Solver::Fixture& b) {
  return a.geometry == b.geometry && a.surface == b.surface && Alike(a.pose, b.pose);
}

int Depth(const SceneObject& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

}  // namespace

void Simulation::Add(ColliderBase& collider) {
  // Follow reads `layers` without a test, so they are loaded before the first collider is in.
  if (!layers) layers = LayerMatrix::Load();
  colliders[collider.id] = {.component = &collider, .fixture = {.id = collider.id}};
}

void Simulation::Remove(ColliderBase& collider) {
  const auto gone = colliders.extract(collider.id);
  // Sleeping bodies that leaned on the collider must wake. With no bodies, Step may return before
  // it clears `disturbed`, so nothing is added.
  if (gone && !bodies.empty()) disturbed.push_back(gone.mapped().bounds);
}

void Simulation::Add(RigidbodyBase& body) {
  // A std::list never moves its elements, so the pointers in bodyOn stay good while other bodies
  // come and go.
  bodyOn[&body.Object()] = &bodies.emplace_back(BodyState{.component = &body});
}

void Simulation::Remove(RigidbodyBase& body) {
  bodyOn.erase(&body.Object());
  bodies.remove_if([&](const BodyState& state) { return state.component == &body; });
}

std::vector<ColliderBase*> Simulation::Colliders(LayerMask mask) const {
  std::vector<ColliderBase*> found;
  for (const auto& [id, collider] : colliders) {
    if (mask.Contains(collider.component->Object().layer)) found.push_back(collider.component);
  }
  return found;
}

void Simulation::Step(Vec3 gravity) {
  if (bodies.empty() && !contacts.HasContacts()) return;

  // This comes before the colliders are followed, since they read their body's role and enter
  // themselves in its list.
  for (BodyState& body : bodies) {
    body.role = body.component->CurrentRole();
    body.colliders.clear();
  }
  for (auto& [id, collider] : colliders) Follow(collider);
  const bool gravityChanged = std::exchange(lastGravity, gravity) != gravity;
  for (BodyState& body : bodies) Follow(body, gravityChanged);
  disturbed.clear();

  const int substeps = SubstepsNeeded();
  for (int i = 0; i < substeps; ++i) {
    Move(Time::kFixedDelta / static_cast<float>(substeps), gravity);
    FindOverlaps();
  }
  WriteBack();
  contacts.Deliver();
}

Simulation::BodyState* Simulation::BodyAbove(const SceneObject& object) const {
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (const auto found = bodyOn.find(above); found != bodyOn.end()) return found->second;
  }
  return nullptr;
}

void Simulation::Follow(ColliderState& collider) {
  const ColliderBase& component = *collider.component;
  Solver::Fixture& fixture = collider.fixture;
  const Layer layer = component.Object().layer;
  const Surface surface{1U << layer.Index(), layers->TouchedBy(layer).bits, component.friction,
                        component.bounciness};
  PlacedShape placed = component.Place();

  const bool reshaped = !Alike(placed.shape, collider.placed.shape);
  // Held against the pose last taken over, not the last one seen, so a slow drift adds up until it
  // counts.
  const bool moved = !Alike(placed.pose, collider.placed.pose);
  // A new collider always counts as changed, since its default surface has a layerBit of 0 and a
  // layer's bit is never 0.
  const bool changed = reshaped || surface != fixture.surface || component.isTrigger != collider.isTrigger;
  if (changed) {
    collider.obstacle.reset();
    collider.placed.shape = std::move(placed.shape);
    collider.isTrigger = component.isTrigger;
    fixture.surface = surface;
    fixture.geometry =
        IsCollapsed(collider.placed.shape) ? nullptr : solver->MakeGeometry(collider.placed.shape);
  }
  if (changed || moved) {
    collider.placed.pose = placed.pose;
    // Both the place left and the place taken are noted, so that sleepers near either wake.
    disturbed.push_back(std::exchange(collider.bounds, collider.placed.WorldBounds()));
    disturbed.push_back(collider.bounds);
  }

  collider.body = BodyAbove(component.Object());
  if (!fixture.geometry) return;
  if (collider.body && collider.body->role == RigidbodyBase::Role::Dynamic) {
    collider.obstacle.reset();
    collider.body->colliders.push_back(&collider);
    // Kept relative to the body, so that Move can get the collider's place back as the body's pose
    // times this one.
    fixture.pose = collider.body->component->ReadPose().Inverted() * placed.pose;
  } else if (collider.obstacle) {
    if (moved) collider.obstacle->SetPose(placed.pose);
  } else if (!collider.isTrigger) {
    fixture.pose = {};
    collider.obstacle = solver->MakeObstacle(placed.pose, fixture);
    disturbed.push_back(collider.bounds);
  }
}

void Simulation::Follow(BodyState& body, bool wake) {
  RigidbodyBase& component = *body.component;
  // Taken before the role is looked at, so pushes on a body that is not dynamic are dropped, not
  // saved up.
  const Vec3 force = std::exchange(component.force, Vec3(0));
  const Vec3 torque = std::exchange(component.torque, Vec3(0));
  if (body.role != RigidbodyBase::Role::Dynamic) {
    body.moving.reset();
    body.motion = component.motion = {};
    return;
  }

  const Pose pose = component.ReadPose();
  Rebuild(body, pose);
  if (!Alike(pose, body.pose)) {
    body.moving->SetPose(body.pose = pose);
    wake = true;
  }
  // Rebuild must have run by now: it sets this mass and raises it to at least 1e-4, so a mass of 0
  // does not divide by zero.
  component.motion.velocity += force * (Time::kFixedDelta / body.dynamics.mass);
  if (component.motion != body.motion || torque != Vec3(0)) {
    // The motion is set before the impulse, as setting it afterwards would wipe out the turn that
    // the impulse adds.
    body.moving->SetMotion(body.motion = component.motion);
    body.moving->AddAngularImpulse(torque * Time::kFixedDelta);
    wake = true;
  }
  // WriteBack copies the solver's state into `sleeping`, so a component that is awake while the
  // solver's body sleeps has had WakeUp called.
  if (!body.moving->IsAwake() && (wake || !component.sleeping || IsDisturbed(body))) body.moving->Wake();
}

/// Gives the solver a new body if the old one no longer fits.
void Simulation::Rebuild(BodyState& body, const Pose& pose) {
  Dynamics dynamics = body.component->CurrentDynamics();
  dynamics.mass = std::max(dynamics.mass, kLightestMass);
  std::vector<Solver::Fixture> fixtures;
  for (const ColliderState* collider : body.colliders) {
    // Triggers are no solid part, but stay in body.colliders so that Move carries them along.
    if (!collider->isTrigger) fixtures.push_back(collider->fixture);
  }
  if (body.moving && dynamics == body.dynamics &&
      std::ranges::equal(fixtures, body.fixtures, AlikeFixtures)) {
    return;
  }

  body.moving = solver->MakeDynamicBody(pose, fixtures, dynamics);
  body.fixtures = std::move(fixtures);
  body.dynamics = dynamics;
  body.pose = pose;
  // The new body is at rest. With zero here, Follow sees any other component.motion as a change
  // and hands it on.
  body.motion = {};
}

bool Simulation::IsDisturbed(const BodyState& body) const {
  for (const ColliderState* collider : body.colliders) {
    for (const Bounds& area : disturbed) {
      if (Overlap(collider->bounds, area, kWakingReach)) return true;
    }
  }
  return false;
}

int Simulation::SubstepsNeeded() const {
  float strides = 1;
  for (const BodyState& body : bodies) {
    const float travel = glm::length(body.motion.velocity) * Time::kFixedDelta;
    for (const ColliderState* collider : body.colliders) {
      const Vec3 size = LocalBounds(collider->placed.shape).Size();
      // A box of side 0.5 has a stride of 0.25, so travelling 0.6 in the step takes 2.4 strides,
      // rounded up to 3 substeps.
      strides = std::max(strides, travel / std::max(kShortestStride, std::min({size.x, size.y, size.z}) / 2));
    }
  }
  // Capped before the cast, since the strides of a very fast body might not fit an int.
  return static_cast<int>(std::ceil(std::min<float>(strides, kMostSubsteps)));
}

void Simulation::Move(float seconds, Vec3 gravity) {
  if (std::ranges::none_of(bodies, [](const BodyState& body) { return body.moving != nullptr; })) return;

  for (const SolverContact& contact : solver->Step(seconds, gravity)) {
    const ColliderState &a = colliders.at(contact.a), &b = colliders.at(contact.b);
    if (a.component->reportsCollisions || b.component->reportsCollisions)
      Note(a, b, contact.point, contact.normal);
  }
  for (const BodyState& body : bodies) {
    for (ColliderState* collider : body.colliders) {
      collider->placed.pose = body.moving->GetPose() * collider->fixture.pose;
      collider->bounds = collider->placed.WorldBounds();
    }
  }
}

void Simulation::FindOverlaps() {
  const auto hasBody = [](const ColliderState& collider) {
    return collider.body && collider.body->role != RigidbodyBase::Role::Static;
  };
  // Every trigger is held against every other collider, so they are gathered once, in the order of their ids.
  std::vector<std::pair<ColliderId, const ColliderState*>> shaped;
  for (const auto& [id, collider] : colliders) {
    if (collider.fixture.geometry) shaped.emplace_back(id, &collider);
  }
  for (const auto& [triggerId, trigger] : shaped) {
    if (!trigger->isTrigger) continue;
    for (const auto& [otherId, other] : shaped) {
      // Two triggers would meet twice, so the lower id reports: 3 reports 7, and 7 skips 3. A
      // trigger skips itself this way too.
      const bool seenFromOther = other->isTrigger && otherId <= triggerId;
      if (seenFromOther || trigger->body == other->body) continue;
      if (!hasBody(*trigger) && !hasBody(*other)) continue;
      if ((trigger->fixture.surface.touchedLayers & other->fixture.surface.layerBit) == 0) continue;
      if (Overlap(trigger->bounds, other->bounds) &&
          solver->Overlap(*trigger->fixture.geometry, trigger->placed.pose, *other->fixture.geometry,
                          other->placed.pose)) {
        Note(*trigger, *other, Vec3(0), Vec3(0));
      }
    }
  }
}

void Simulation::Note(const ColliderState& a, const ColliderState& b, Vec3 point, Vec3 normal) {
  const auto side = [](const ColliderState& collider) {
    return ContactTracker::Side{collider.fixture.id, collider.component,
                                collider.body ? &collider.body->component->Object() : nullptr};
  };
  const auto velocity = [](const ColliderState& collider) {
    return collider.body ? collider.body->motion.velocity : Vec3(0);
  };
  // The bodies' motion is not renewed until WriteBack, so this is the velocity from before the
  // solver dealt with the impact.
  contacts.Note({side(a), side(b), a.isTrigger || b.isTrigger, point, normal, velocity(b) - velocity(a)});
}

void Simulation::WriteBack() {
  std::vector<BodyState*> moved;
  for (BodyState& body : bodies) {
    if (!body.moving) continue;
    RigidbodyBase& component = *body.component;
    const bool wasSleeping = std::exchange(component.sleeping, !body.moving->IsAwake());
    body.motion = component.motion = body.moving->GetMotion();
    // A body that fell asleep in this step may still have moved, so it is written once more; one
    // that slept throughout is left alone.
    if (!wasSleeping || !component.sleeping) moved.push_back(&body);
  }
  // Moving an object carries those below it along, so the upper ones go first.
  std::ranges::stable_sort(moved, {}, [](const BodyState* body) { return Depth(body->component->Object()); });
  for (BodyState* body : moved) {
    body->component->WritePose(body->moving->GetPose());
    // Read back rather than copied from the solver, since the object may not take the whole pose,
    // as when a 2D body's rotation is frozen. Any difference would look like a move by hand at the
    // next step.
    body->pose = body->component->ReadPose();
  }
}
