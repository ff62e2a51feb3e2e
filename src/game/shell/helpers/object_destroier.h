#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

/// A component that inherits this lets the 3D kill zone destroy its object.
class DestoryableObject {
 public:
  virtual ~DestoryableObject() = default;
};

/// A component that inherits this lets the 2D kill zone destroy its object.
class DestoryableObject2D {
 public:
  virtual ~DestoryableObject2D() = default;

  /// The zone has just ordered the object's destruction.
  virtual void DestroyByDestroier() = 0;
};

/// A kill zone: the 3D collider on its object destroys the marked objects that touch it.
class ObjectDestroier : public Component, public ContactListener {
 public:
  static void Describe(Type<ObjectDestroier>& type);

  void EnableDestroyCheck() { SetCheck(true); }
  void DisnableDestroyCheck() { SetCheck(false); }

 private:
  void OnCollisionEnter(const Collision& collision) override { OnTriggerEnter(*collision.collider); }
  void OnTriggerEnter(Collider& other) override;
  void SetCheck(bool on);
};

/// The same in 2D. A solid contact counts for the other body's object, a trigger for the collider's own.
class ObjectDestroier2D : public Component, public ContactListener2D {
 public:
  static void Describe(Type<ObjectDestroier2D>& type);

  void EnableDestroyCheck() { SetCheck(true); }
  void DisnableDestroyCheck() { SetCheck(false); }

 private:
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void SetCheck(bool on);
};
