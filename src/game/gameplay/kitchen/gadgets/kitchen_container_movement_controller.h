#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_options.h"

/// A drawer: slides a tub out and back in, tips its brand plate, and pulls off the lid that locks it.
class KitchenContainerMovementController : public Component {
 public:
  static void Describe(Type<KitchenContainerMovementController>& type);

  /// The tub slides out, then the plate opens.
  void Open();
  /// The plate closes, then the tub slides in.
  void Close() { CloseBrand("HideContainer"); }
  /// The lid slides off while the plate closes and opens again.
  void OpenLock();
  /// Puts the lid back, at once.
  void SetLock();
  /// Hides the lid.
  void SetUnlock();

  Event<> OnContainerOpen;
  Event<> OnContainerClose;
  /// In this order, as the plate turns for `OpenLock`.
  Event<> OnLockClose;
  Event<> OnLockOpen;

 private:
  void Start() override { lockOriginalZ = lockLid->LocalPosition().z; }

  // `callBack` is the method to call when the plate has turned.
  void OpenBrand(const std::string& callBack) { TurnBrand(*brandOpenRotation, callBack); }
  void CloseBrand(const std::string& callBack) { TurnBrand(*brandCloseRotation, callBack); }
  void TurnBrand(const SceneObject& pose, const std::string& callBack);
  void HideContainer();
  void OnOpenFinish() { OnContainerOpen.Raise(); }
  void OnCloseFinish() { OnContainerClose.Raise(); }
  void OnCloseBrandFinish();
  void OnLockOpenFinish() { OnLockOpen.Raise(); }
  TweenOptions Then(ScheduledTweenEaseType ease, const std::string& method, Argument argument = {}) const;

  // The tub and the lid slide along their parent's z.
  Ref<SceneObject> container;
  Ref<SceneObject> lockLid;
  Ref<SceneObject> brand;
  Ref<SceneObject> brandOpenRotation;
  Ref<SceneObject> brandCloseRotation;
  float lockOriginalZ = 0;
};
