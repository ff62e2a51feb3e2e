#pragma once

#include <vector>

#include "engine/scene/component.h"

class Renderer;

/// The picture that the game opens on. It fades by the "_Alpha" of the materials on and below its object.
class IntroStartScreen : public Component {
 public:
  static void Describe(Type<IntroStartScreen>& type);

  /// `time` is seconds.
  void FadeOut(float time);
  void DisableStartScreen() { SetRendererAlpha(0); }

 private:
  void Awake() override;
  void Update() override;
  void SetRendererAlpha(float alpha);

  std::vector<Ref<Renderer>> renderers;
  bool fading = false;
  float currentAlpha = 1;
  float fadeTime = 0;
};
