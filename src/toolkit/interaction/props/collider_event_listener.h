#pragma once

#include "engine/core/event.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

/// Offers the 3D contacts of its object as events, for listeners that live elsewhere.
class ColliderEventListener : public Component, public ContactListener {
 public:
  Event<const Collision&> CollisionEnterEvent, CollisionStayEvent, CollisionExitEvent;
  /// With the other collider, which at an exit is null when it has been destroyed.
  Event<Collider*> TriggerEnterEvent, TriggerStayEvent, TriggerExitEvent;

 private:
  void OnCollisionEnter(const Collision& collision) override { CollisionEnterEvent.Raise(collision); }
  void OnCollisionStay(const Collision& collision) override { CollisionStayEvent.Raise(collision); }
  void OnCollisionExit(const Collision& collision) override { CollisionExitEvent.Raise(collision); }
  void OnTriggerEnter(Collider& other) override { TriggerEnterEvent.Raise(&other); }
  void OnTriggerStay(Collider& other) override { TriggerStayEvent.Raise(&other); }
  void OnTriggerExit(Collider* other) override { TriggerExitEvent.Raise(other); }
};
