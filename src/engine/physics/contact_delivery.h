#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/physics/collider_base.h"
#include "engine/physics/collision.h"

/// The six calls of a listener interface, so that 3D and 2D contacts are delivered by one piece of code.
template <class Listener, class ColliderKind>
struct ContactDelivery {
  using CollisionCall = void (Listener::*)(const BasicCollision<ColliderKind>&);

  /// Calls the running listeners on `object`.
  void operator()(const ContactReport& contact, ColliderKind& own, SceneObject& object) const {
    const BasicCollision<ColliderKind> collision{static_cast<ColliderKind*>(contact.other), &own,
                                                 contact.point, contact.normal, contact.relativeVelocity};
    for (Component* component : object.GetAll<Component>()) {
      if (!IsListener(*component) || !component->IsRunning()) continue;
      auto& listener = dynamic_cast<Listener&>(*component);
      if (contact.isTrigger) {
        CallTrigger(listener, contact.phase, collision.collider);
      } else {
        (listener.*collisionCalls[static_cast<int>(contact.phase)])(collision);
      }
    }
  }

  /// Whether components of that type listen. Casting across to find out costs hundreds of instructions, and a
  /// crowd of contacts asks it of the same few types every step.
  static bool IsListener(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> known;  // main thread only
    const auto [type, isNew] = known.try_emplace(&typeid(component), false);
    if (isNew) type->second = dynamic_cast<const Listener*>(&component) != nullptr;
    return type->second;
  }

  void CallTrigger(Listener& listener, ContactPhase phase, ColliderKind* other) const {
    if (phase == ContactPhase::Enter) (listener.*triggerEnter)(*other);
    if (phase == ContactPhase::Stay) (listener.*triggerStay)(*other);
    if (phase == ContactPhase::Exit) (listener.*triggerExit)(other);
  }

  CollisionCall collisionCalls[3];  // by phase
  void (Listener::*triggerEnter)(ColliderKind&);
  void (Listener::*triggerStay)(ColliderKind&);
  void (Listener::*triggerExit)(ColliderKind*);
};
