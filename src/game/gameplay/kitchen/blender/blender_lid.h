#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Bounces its object between the pose it starts in and the open one.
class BlenderLid : public Component {
 public:
  static void Describe(Type<BlenderLid>& type);

  /// After `delay` seconds, unless another request comes first.
  void Open(float delay);
  void Close(float delay);

  /// When the lid has come to rest.
  Event<> OnLidClose;
  Event<> OnLidOpen;

 private:
  void Start() override;

  void OpenLid();
  void CloseLid();
  void SwingTo(Vec3 angles, std::string onComplete);
  void OnOpenFinish() { OnLidOpen.Raise(); }
  void OnCloseFinish() { OnLidClose.Raise(); }

  Ref<SceneObject> lidOpenRotation;
  float lidOpenTime = 0.5F;  // seconds, either way

  Vec3 lidCloseEularAngle{0};
  Vec3 lidOpenEularAngle{0};
};
