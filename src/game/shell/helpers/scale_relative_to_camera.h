#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Camera;

/// Keeps its object's size on the screen while its depth before the main camera changes.
class ScaleRelativeToCamera : public Component {
 public:
  static void Describe(Type<ScaleRelativeToCamera>& type);

  /// Takes the present size as the one to keep.
  void Initialize();
  /// Scales one last time.
  void Stop();

  Event<> OnScriptDestroy;

 private:
  void Start() override;
  void Update() override { Rescale(); }
  void OnDestroy() override { OnScriptDestroy.Raise(); }

  void Rescale();
  float Depth() const;

  bool startAutomaticly = true;
  Ref<Camera> cam;  // set while scaling
  Vec3 initialScale{1};
  float initialDistance = 0;
};
