#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shell/save/save_data.h"

class Collider2D;
class IcecreamBall;

/// The one ice cream that the player builds: a cone, with the balls as its children. It can outlive its
/// level, and the copy that comes with the next shop level then removes itself.
class Icecream : public Component {
 public:
  static void Describe(Type<Icecream>& type);
  static Icecream* Instance() { return instance; }

  SceneObject* SyrupParent() const { return syrupParent; }
  /// At least one ball has landed.
  bool IcecreamMade() const { return icecreamMade; }

  /// Readies it for building, with the next cone look. A half-built one keeps its balls and its place.
  void Initialize();
  void ResetIcecream();
  void MoveIn();
  void MoveOut();
  /// Keeps it across level loads, until the next `Initialize`.
  void RecordIcecreamData();
  void EnableEating();

  // What the balls report
  void OnIcecreamBallRelease(IcecreamBall& ball) { OnBallRelease.Raise(ball); }
  void SetIcecreamBall(int ballPrice, const std::vector<TasteType>& tastes);
  void OnIcecreamBallEaten(IcecreamBall& ball);
  void OnIcecreamBallFall();

  /// Something was built, and no ball is left.
  bool LastBall() const;

  void RecordColorByType(const std::vector<TasteType>& tastes);
  /// The colours of the tastes built since the last call, each once.
  std::vector<Color> GetColors();

  Event<IcecreamBall&> OnBallRelease;
  Event<> OnBallBuild;
  Event<> OnBallWasted;
  Event<IcecreamBall&> OnBallEaten;

  /// Makes the next `Initialize` keep the cone's look.
  bool isBackFromKitchenScene = false;

 private:
  void Awake() override { BecomeInstance(instance); }
  void Start() override { ResetIcecream(); }

  void ChooseCone();
  void SlideTo(Vec3 localPosition);
  void EnableAllBallsPhysics();
  void IcecreamEaten();

  static inline Ref<Icecream> instance;

  Ref<SceneObject> syrupParent;
  Ref<Collider2D> coneCollider;     // a sensor while building, solid while eating
  Ref<Collider2D> coneEatCollider;  // only while eating
  std::vector<Ref<SceneObject>> coneSprites;
  int lastConeIndex = -1;
  bool icecreamMade = false;
  bool firstBallEaten = true;  // the next ball eaten is the first
  int price = 0;
  std::vector<TasteType> tasteTypeList;
};
