#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class AddOnStuff;
class BlenderBlade;
class BlenderButton;
class BlenderLid;
class BlenderSplash;
class NewTaste;
class OriginalTaste;
class StuffInBlender;

/// Takes the pieces that are dropped on its collider, and turns them into a new flavour once its button
/// has been held long enough. The button, lid, blade and splash are below its object.
class Blender : public Component {
 public:
  static void Describe(Type<Blender>& type);

  /// Records the piece, carries it over the jar and lets it fall.
  void PutStuffIn(StuffInBlender& stuff);

  void ReachMaxTasteCount() { OnReachMaxTasteCount.Raise(); }
  void ReachMaxAddOnCount() { OnReachMaxAddOnCount.Raise(); }
  static void HideUIDoneButton();
  /// The pieces shrink away and the new flavour grows in their place.
  void ChangeIntoNewTaste();

  /// Raised for the piece that reaches its kind's maximum, and for each one after it.
  Event<> OnReachMaxAddOnCount;
  Event<> OnReachMaxTasteCount;

 private:
  void Awake() override;
  void Start() override { Initialize(); }
  void Update() override;

  void Initialize();
  void AddStuffInList(StuffInBlender& stuff);
  void AddTaste(OriginalTaste& taste);
  void AddAddOn(AddOnStuff& addOn);
  void OnNewTasteMoveFinish(StuffInBlender* stuff);

  void HandleOnStuffDragStart();
  void HandleOnStuffFall();
  void HandleOnLidClose();
  void OnButtonTouch();
  void HandleOnButtonHold();
  void OnButtonRelease();

  void SetSplashColors();
  void NewTasteDone();
  void BlendDone();
  void DisablePhysics();
  void OldTasteScaleIn();
  void ShowNewTaste();

  Ref<SceneObject> tasteWaitPosition;  // above the jar
  int maxTasteCount = 3;
  int maxAddOnCount = 3;
  Ref<NewTaste> newTaste;
  float splashRiseSpeed = 0.5F;  // height a second while the button is held
  float splashFallSpeed = 0.5F;  // and while it is not

  std::vector<Ref<OriginalTaste>> tasteList;  // in drop order
  std::vector<Ref<AddOnStuff>> addOnList;
  Ref<BlenderButton> button;
  Ref<BlenderLid> lid;
  Ref<BlenderBlade> blade;
  Ref<BlenderSplash> splash;
  bool blendDone = false;
  float splashHeight = 0;  // the jar looks full at 1
};
