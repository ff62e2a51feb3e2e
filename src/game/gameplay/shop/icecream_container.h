#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shell/save/save_data.h"

class Animation;
class Collider;
class IcecreamBall;
class InputDetector;
class Template;
class Texture;
struct InputDetectorTouch;

/// One tub. A touch takes a ball out of it; when it is empty, a short tap leads to the kitchen.
class IcecreamContainer : public Component {
 public:
  static void Describe(Type<IcecreamContainer>& type);

  const IcecreamContainerData& Data() const { return data; }
  void SetData(IcecreamContainerData value);
  void RefreshContainer();

  /// It takes touches from `Initialize` until `Stop`.
  void Initialize() { ToggleInputDetector(true); }
  void Stop();
  void ToggleInputDetector(bool toggle);

  /// It sparkles a moment later, unless it is empty.
  void TriggerNewIcecreamHint();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  bool IsEmpty() const { return data.ballCount <= 0; }
  void ShowAmount();
  void ContainerEmpty();
  void DisableBlock();

  void OnTouch(const InputDetectorTouch& touch);
  void CreateBall(const InputDetectorTouch& touch);
  bool IsFingerOnTub() const;
  void OnTouchAndRelease(const InputDetectorTouch& touch);
  void DisableCountDown() { clickTrigger = false; }

  void OnCameraReachSight(int sight);
  void ShowHint();
  void ShowNewIcecreamHint();

  float hintDelay = 0;  // seconds at its sight before an empty tub first calls attention to itself
  int sightId = 0;
  IcecreamContainerData data;  // the level gives only the id
  std::vector<Ref<Collider>> dragColliders;
  std::shared_ptr<Template> ballTemplate;
  std::string soundEffectName;
  Ref<Animation> containerAnimation;

  Ref<InputDetector> inputDetector;
  Ref<IcecreamBall> growingBall;
  std::shared_ptr<Texture> icecreamTexture;
  bool clickTrigger = false;  // a touch on the empty tub may still become a tap
  Vec2 startViewPosition{0};
};
