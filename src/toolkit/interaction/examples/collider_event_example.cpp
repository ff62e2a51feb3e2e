/*
 * Connects two independent events at the start: touches drive the body, and reported contacts
 * drive the particles.
 */
#include "toolkit/interaction/examples/collider_event_example.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "toolkit/interaction/props/collider_event_listener.h"
#include "toolkit/interaction/touch/input_detector.h"

void ColliderEventExample::Describe(Type<ColliderEventExample>& type) {
  type.Field("sparks", &ColliderEventExample::sparks).Field("tossSpeed", &ColliderEventExample::tossSpeed);
}

void ColliderEventExample::Start() {
  // Replaces the velocity instead of adding to it, so quick touches do not build up speed.
  Get<InputDetector>()->OnTouch.Subscribe(this, [this] { Get<Rigidbody>()->SetVelocity(kUp * tossSpeed); });
  Get<ColliderEventListener>()->CollisionEnterEvent.Subscribe(this, [this] { sparks->Play(); });
}
