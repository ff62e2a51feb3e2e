#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

namespace {

bool IsOn(const ContactTracker::Side& side) { return side.collider && side.collider->IsRunning(); }

}  // namespace

void ContactTracker::Note(const Contact& contact) {
  const auto [low, high] = std::minmax(contact.a.id, contact.b.id);
  noted.try_emplace({low, high, contact.isTrigger}, contact);
}

void ContactTracker::Deliver() {
  const Contacts before = std::exchange(touching, std::exchange(noted, {}));
  for (const auto& [pair, contact] : before) {
    if (!touching.contains(pair)) Tell(contact, ContactPhase::Exit);
  }
  for (auto it = touching.begin(); it != touching.end();) {
    const bool isNew = !before.contains(it->first);
    // A listener may have switched one of the two off meanwhile. A contact never announced needs no exit.
    const bool holds = IsOn(it->second.a) && IsOn(it->second.b);
    if (holds) Tell(it->second, isNew ? ContactPhase::Enter : ContactPhase::Stay);
    it = isNew && !holds ? touching.erase(it) : std::next(it);
  }
}

void ContactTracker::Tell(const Contact& contact, ContactPhase phase) {
  // Both are looked up first, as a listener of one side may destroy the other; its memory lasts the frame.
  ColliderBase* a = contact.a.collider;
  ColliderBase* b = contact.b.collider;
  Tell(contact.a, {phase, contact.isTrigger, b, contact.point, contact.normal, contact.relativeVelocity});
  Tell(contact.b, {phase, contact.isTrigger, a, contact.point, -contact.normal, -contact.relativeVelocity});
}

void ContactTracker::Tell(const Side& side, const ContactReport& report) {
  ColliderBase* collider = side.collider;
  if (!collider) return;
  SceneObject& object = collider->Object();
  collider->Report(report, object);
  if (side.bodyObject && side.bodyObject != &object) collider->Report(report, *side.bodyObject);
}
