#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Renderer;

/// The smear of ice cream round a customer's mouth. Each fade takes a second.
class FaceTextureHelper : public Component {
 public:
  static void Describe(Type<FaceTextureHelper>& type);

  void ShowDirtyTexture(Color c);
  void HideDirtyTexture();

 private:
  void Start() override { Show(kClear); }
  void Update() override;

  void Show(Color color);

  Ref<Renderer> faceRenderer;
  Color startColor = kClear;
  Color currentColor = kClear;
  Color targetColor = kClear;
  float lerp = 1;  // the fade's progress
};
