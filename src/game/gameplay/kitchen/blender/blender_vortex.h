#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

class BlenderBlade;

/// While the blade spins, sweeps the bodies in its trigger round an oval about its object. The oval
/// faces the viewer, so that no piece hides another.
class BlenderVortex : public Component, public ContactListener {
 public:
  static void Describe(Type<BlenderVortex>& type);

 private:
  void OnTriggerStay(Collider& other) override;

  /// The velocity of the current at an offset from the centre.
  Vec2 FlowAt(Vec2 offset) const;

  Ref<BlenderBlade> blade;
  Vec2 radii{0.5F};
  float speed = 3;  // units a second along the oval
  float grip = 12;  // how fast a body takes on the current: by about this share in a second
  float spin = 8;   // radians a second
};
