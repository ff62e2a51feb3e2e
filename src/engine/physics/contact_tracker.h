#pragma once

#include <map>
#include <tuple>

#include "engine/physics/collider_base.h"

/// Turns each step's list of what touches into enters, stays and exits.
class ContactTracker {
 public:
  struct Side {
    ColliderId id = 0;
    Ref<ColliderBase> collider;
    /// The object of its body, if it has one.
    Ref<SceneObject> bodyObject;
  };

  /// The vectors are as `a` sees them.
  struct Contact {
    Side a, b;
    bool isTrigger = false;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
  };

  /// Of several notes of one pair in a step, the first counts.
  void Note(const Contact& contact);
  /// Ends the step: first the exits, then the others, each in the order of the colliders' ids.
  void Deliver();

  bool HasContacts() const { return !touching.empty(); }

 private:
  using Contacts = std::map<std::tuple<ColliderId, ColliderId, bool>, Contact>;

  static void Tell(const Contact& contact, ContactPhase phase);
  static void Tell(const Side& side, const ContactReport& report);

  Contacts touching;
  Contacts noted;
};
