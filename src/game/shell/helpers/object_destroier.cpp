/*
 * Destroys marked objects that touch a zone, in 3D and in 2D. Contacts and triggers lead to one
 * test for the marker type, and objects without it are left alone. Switching the check on or off
 * switches the zone's own collider.
 */
#include "game/shell/helpers/object_destroier.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace {

void SwitchCollider(Component* collider, bool on, std::string_view kind) {
  if (collider) {
    collider->SetEnabled(on);
  } else {
    Log::Error("ObjectDestroier: no {} attached !", kind);
  }
}

void Examine2D(SceneObject& object) {
  auto* victim = object.Get<DestoryableObject2D>();
  if (!victim) return;
  object.Destroy();
  // The component is still used after Destroy, so this relies on the destruction being carried out
  // later and not inside that call.
  victim->DestroyByDestroier();
}

}  // namespace

void ObjectDestroier::Describe(Type<ObjectDestroier>& type) {
  type.Method("EnableDestroyCheck", &ObjectDestroier::EnableDestroyCheck)
      .Method("DisnableDestroyCheck", &ObjectDestroier::DisnableDestroyCheck);
}

void ObjectDestroier::OnTriggerEnter(Collider& other) {
  if (other.Get<DestoryableObject>()) other.Object().Destroy();
}

void ObjectDestroier::SetCheck(bool on) { SwitchCollider(Get<Collider>(), on, "collider"); }

void ObjectDestroier2D::Describe(Type<ObjectDestroier2D>& type) {
  type.Method("EnableDestroyCheck", &ObjectDestroier2D::EnableDestroyCheck)
      .Method("DisnableDestroyCheck", &ObjectDestroier2D::DisnableDestroyCheck);
}

void ObjectDestroier2D::OnCollisionEnter2D(const Collision2D& collision) {
  // The marker is looked up on the body's object, so a collider without a body is ignored.
  if (const Rigidbody2D* body = collision.collider->AttachedBody()) Examine2D(body->Object());
}

void ObjectDestroier2D::OnTriggerEnter2D(Collider2D& other) { Examine2D(other.Object()); }

void ObjectDestroier2D::SetCheck(bool on) { SwitchCollider(Get<Collider2D>(), on, "collider2D"); }
