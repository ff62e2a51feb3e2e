#pragma once

#include "engine/core/event.h"
#include "game/shell/helpers/object_destroier.h"

/// The contact sensor on a ball's or the cone's 2D collider.
class IcecreamBall2DCollider : public Component, public ContactListener2D, public DestoryableObject2D {
 public:
  static void Describe(Type<IcecreamBall2DCollider>& type);

  bool Cone() const { return cone; }
  void DestroyByDestroier() override { OnColliderDestroy.Raise(); }

  /// It has touched a frozen sensor: that sensor, and whether it is the cone's.
  Event<IcecreamBall2DCollider&, bool> OnBallTriggerEnter;
  /// A kill zone has taken its object.
  Event<> OnColliderDestroy;

  /// Part of the built ice cream: balls can land on it.
  bool freezed = false;

 private:
  void Start() override { freezed |= cone; }
  void OnTriggerEnter2D(Collider2D& other) override;

  bool cone = false;
};
