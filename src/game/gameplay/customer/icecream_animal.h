#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/gameplay/customer/animal_animation_controller.h"
#include "game/gameplay/customer/animal_data.h"
#include "game/gameplay/customer/animal_lean_position.h"
#include "game/gameplay/customer/animal_voice.h"

class AnimalEffectHelper;
class AnimalHeadMoveHelper;
class FaceTextureHelper;
class IcecreamAnimalPointHelper;
class IcecreamBall;
class TweenOptions;

/// A customer. It walks in and greets, follows the camera from window to window, answers every ball, eats,
/// pays and leaves. The steps and its own animation events move it on.
class IcecreamAnimal : public Component {
 public:
  static void Describe(::Type<IcecreamAnimal>& type);

  /// Once, right after it is made. Without a record it chooses its own clothes.
  void Initialize(const std::optional<AnimalData>& animalData);

  AnimalType Type() const { return type; }
  IcecreamAnimalPointHelper* PointHelper() const { return pointHelper; }
  const AnimalClothData& ClothData() const { return clothData; }
  void SetClothData(const AnimalClothData& data) { clothData = data; }
  AnimalLeanPosition CurrentLean() const { return currentLean; }

  // A visit, in order
  void WalkToShop();
  /// In place of walking in, when the shop resumes.
  void StandAtWindow(int sightId);
  void ReadyToEatIcecream();
  void FinishEatingIcecream();
  void MoveToPurchaseWindow();
  /// Skips the part of a long walk to the till that nobody sees.
  void TryMoveToNearPruchaseWindowPosition();
  void Pay() { animationController.Pay(); }
  void Leave();

  void SetTargetLeanPosition(AnimalLeanPosition position);
  void DisableEyeFollow();

  /// Turns sideways, then makes the `ObjectTweener` move that `walkParameters` describe. Complete that with
  /// "OnWalkFinish" to turn back.
  void Rotate(const TweenOptions& walkParameters, bool left);
  void Walk(const TweenOptions& walkParameters);
  void RotateBack(const std::string& callBack);

  /// Once, when it has greeted.
  Event<> OnAnimalReachedShop;

 private:
  void Start() override;
  void Update() override { animationController.Update(); }

  /// `callBack` names the method to call on arrival, if any.
  void WalkTo(Vec3 target, const std::string& callBack);
  void WalkToWindow();
  void OnWalkToFinish(const std::string& callBack);
  Routine TurnAndWalk(TweenOptions walkParameters, float yaw);
  void OnAnimalReachShop();
  void OnAnimalLeaveFinish();

  void HandleOnCameraReachSight(int sightId);
  void HandleOnBallRelease(IcecreamBall& ball);
  void HandleOnBallBuild();
  void HandleOnBallWasted();
  void HandleOnBallEaten(IcecreamBall& ball);
  void HandleOnAnimationStart();

  void CheckLeanPosition();
  void Lean();
  void LeanTo(AnimalLeanPosition position);
  void HandleOnLeanFinish();
  void Cheer();

  // Animation events
  void OnAnimationEvent(const std::string& eventName) { Call(eventName); }
  void OnIdle();
  void OnLeftFootGrounded();
  void OnRightFootGrounded();
  void OnWant() { voice.NoOverlap(AnimalVoice::AnyOf("laugh", 2)); }
  void OnRandomAnimation1() { voice.NoOverlap("random1"); }
  void OnRandomAnimation2() { voice.NoOverlap("random2"); }
  void OnYummy() { voice.Interrupt("yummy"); }
  void OnBurp() { voice.Interrupt(AnimalVoice::AnyOf("burp", 8), 0.6F); }
  void OnLickStart();
  void OnLickFinish();
  void OnPay();
  void OnByebye();

  AnimalType type = AnimalType::None;
  float walkSpeed = 2;     // units a second
  float leanDistance = 0;  // along the local x of the animated object

  Ref<IcecreamAnimalPointHelper> pointHelper;
  Ref<AnimalHeadMoveHelper> headMoveHelper;
  Ref<FaceTextureHelper> faceTextureHelper;
  Ref<AnimalEffectHelper> effectHelper;
  AnimalAnimationController animationController;
  AnimalVoice voice;
  AnimalClothData clothData;

  int ballCount = 0;
  int currentSightId = 0;
  AnimalLeanPosition currentLean = AnimalLeanPosition::Normal;
  AnimalLeanPosition targetLean = AnimalLeanPosition::Normal;
  bool walkingIn = false;  // it has yet to greet
  bool dirtyFace = false;
};
