#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/gameplay/icecream/speed_window.h"

class IcecreamBall2DCollider;
class IcecreamBounceHelper;

/// Judges a falling ball's contacts. It lands on the cone, and on a landed ball that lies steeply enough
/// below it; any other landed ball pushes it aside.
class IcecreamPhysicsHelper : public Component {
 public:
  static void Describe(Type<IcecreamPhysicsHelper>& type);

  /// Of the splash.
  void SetColors(std::vector<Color> value) { colors = std::move(value); }

  /// While off, the ball falls past everything.
  void EnableHitCheck() { enableHitCheck = true; }
  void DisableHitCheck() { enableHitCheck = false; }
  bool CanLand() const { return enableHitCheck; }

  /// Held.
  void DisablePhysics();
  /// Falling, from rest.
  void EnablePhysics();
  /// Solid and loose, so that the ice cream settles as it is eaten.
  void EnablePhysicsForEat();
  void SetKinematicFalse();

  /// Once a frame while the ball falls.
  void CheckSpeed();
  void ResetSpeedStatistics() { fall.Reset(); }
  /// Does nothing while the squash still runs.
  void ResetBounceSize();

  /// The ball has landed.
  Event<> OnBallBounce;

 private:
  void Awake() override;

  void SwitchSensors(bool on);
  void OnBallTriggerEnter(IcecreamBall2DCollider& other, bool cone);
  void Land(Vec3 direction);
  void Squash();

  Ref<IcecreamBounceHelper> bounceHelper;
  float maxDegree = 0;  // the largest squash, as a share of the ball's height
  float maxDegreeSpeed = 1;

  std::vector<Ref<IcecreamBall2DCollider>> colliders;
  std::vector<Color> colors;
  SpeedWindow fall;
  Vec3 oldPosition{0};
  Vec3 originalLocalSize{1};
  bool enableHitCheck = false;
};
