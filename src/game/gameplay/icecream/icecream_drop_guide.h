#pragma once

#include "engine/scene/component.h"

class Collider2D;
class IcecreamBall;

/// Forgives a small child's aim. A ball that is let go near the ice cream is steered over its top, with a
/// hop if it was too low, and lands there by the usual rules. One that misses, or that a full tower has
/// no room for, falls before the counter and not into it. It stands on the ball's object.
class IcecreamDropGuide : public Component {
 public:
  static void Describe(Type<IcecreamDropGuide>& type);

 private:
  void Start() override;

  void OnBallRelease(IcecreamBall& ball);
  Routine Hop();
  /// `sloppiness` goes from 0 above the cone to 1 at the end of `reach`.
  Routine Fall(float sloppiness);
  Routine FallUnguided();
  void FallInFront();
  bool IsFalling() const;
  /// Where this ball's centre would come to rest.
  Vec3 Seat() const;
  void SteerOver(Vec3 seat);

  Ref<Collider2D> sensor;
  // Lengths are world units.
  float reach = 1;          // to either side of the cone
  float highest = 3;        // the highest seat above the cone's rim that is in view
  float dropHeight = 0.3F;  // how far above its seat a hop ends
  float wobble = 0.1F;      // how far off centre the sloppiest drop sits
  float pull = 14;          // the sideways gap shrinks by a factor of e in 1 / pull seconds

  float offCentre = 0;
};
