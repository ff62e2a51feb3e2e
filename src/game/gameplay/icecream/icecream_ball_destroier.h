#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

/// A trigger that takes balls away with no sound and no event.
class IcecreamBallDestroier : public Component, public ContactListener, public ContactListener2D {
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerEnter2D(Collider2D& other) override;
};
