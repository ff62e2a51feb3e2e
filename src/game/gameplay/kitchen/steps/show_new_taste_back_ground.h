#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class SpriteRenderer;

/// Veils the kitchen for the new flavour's show, and hands the ball and its stars from the main camera to
/// the camera that draws them above the veil.
class ShowNewTasteBackGround : public Component {
 public:
  static void Describe(Type<ShowNewTasteBackGround>& type);

  void Show();
  bool HaveShadow() const { return !shadows.empty(); }

 private:
  void Start() override { ChangeBackGroundAlpha(0); }

  void ChangeBackGroundAlpha(float alpha);

  std::vector<Ref<SpriteRenderer>> shadows;  // all take the colour of the first
  float appearTime = 2;                      // seconds
  Ref<Camera> icecreamCamera;
  Ref<SceneObject> celebration;  // optional: activated with the show
};
