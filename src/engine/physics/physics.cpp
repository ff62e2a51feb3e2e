#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  const auto hits = RaycastAll(ray, maxDistance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  // For a level's few hundred colliders, asking each beats keeping a search tree up with their every move.
  std::vector<RaycastHit> hits;
  for (ColliderBase* collider : World().Colliders(mask)) {
    if (const auto hit = static_cast<Collider*>(collider)->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

void Physics::Step() { World().Step(gravity); }

Simulation& Physics::World() {
  static Simulation world(MakeBulletSolver());
  return world;
}
