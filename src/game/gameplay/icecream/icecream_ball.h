#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/save/save_data.h"

class Collider;
class Collider2D;
class Drag;
class IcecreamBallTouchReceiver;
class IcecreamPhysicsHelper;
class Renderer;
class Texture;
struct InputDetectorTouch;

/// One scoop. It grows under the finger in the main camera's world, falls in the ice cream's world when let
/// go over the release panel, freezes where it lands, and is eaten by a tap.
class IcecreamBall : public Component {
 public:
  enum class BallState {
    Freeze,  // landed
    Moving,  // falling
    EnableEat,
    None,  // held
  };
  BOOST_DESCRIBE_NESTED_ENUM(BallState, Freeze, Moving, EnableEat, None)

  static void Describe(Type<IcecreamBall>& type);

  /// Every ball that has not been eaten or lost, oldest first.
  static const std::vector<IcecreamBall*>& GetIcecreamBalls() { return ballList; }
  static void DestroyAllMovingBalls();
  static void ResetBallInstances();

  /// Once, right after it is made: it starts to grow and to follow the finger across `dragColliders`.
  void Initialize(const IcecreamContainerData& data, std::shared_ptr<Texture> icecreamTexture,
                  std::vector<Ref<Collider>> dragColliders, int finger, std::string effectName,
                  int ballPrice);
  void SetTextures(std::shared_ptr<Texture> icecreamTexture);
  void SetTasteTypes(const IcecreamContainerData& data);

  /// Only a held or falling ball can be dragged.
  void Drag(int finger);
  /// Ends the growth at the present size.
  void OnIcecreamBallMade();
  void EnablePhysics();
  void DisablePhysics();
  void EnablePhysicsForEat();
  void EnableEat();
  /// Off the list now, and destroyed at the end of the frame. Nobody is told.
  void Remove();

  BallState State() const { return state; }
  /// Stays in the main camera's world, where the customer is.
  SceneObject* EyeFollowObject() const { return eyeFollowObject; }
  const std::vector<TasteType>& TasteTypes() const { return tasteTypes; }

 private:
  void Awake() override { ballList.push_back(this); }
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void OnTouch(const InputDetectorTouch& touch);
  void OnDragEnd();
  void ChooseWorld();
  void MoveToOtherWorld(Vec3 position);
  void FreezeBall();
  void StripMakingComponents();
  void Eat();
  void Disappear();
  void OnDisappearFinish();
  void HandleOnColliderDestroy();

  static inline std::vector<IcecreamBall*> ballList;  // they leave when destroyed

  Ref<Collider> blockCollider;
  Ref<Collider2D> syrupCollider;
  float startSize = 0.8F;
  float maxSize = 1.5F;
  float growTime = 1;  // seconds
  LayerMask mask;      // what a released ball can be set down on
  Ref<Renderer> ballRenderer;
  Ref<SceneObject> eyeFollowObject;

  Ref<::Drag> drag;
  Ref<IcecreamBallTouchReceiver> touchReceiver;
  Ref<IcecreamPhysicsHelper> physicsHelper;
  std::vector<TasteType> tasteTypes;
  std::string soundEffectName;
  int price = 0;
  int fingerId = 0;
  BallState state = BallState::None;
  bool inMainCamera = true;
  bool startDrag = false;  // caught in this frame
};
