/*
 * Fades the colour of the face's smear. A new fade starts from the colour now shown, so one that
 * interrupts another does not jump, and hiding keeps the hue while only the alpha falls. Once
 * `lerp` reaches 1, `Update` leaves the material alone.
 */
#include "game/gameplay/customer/face_texture_helper.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"

void FaceTextureHelper::Describe(Type<FaceTextureHelper>& type) {
  type.Field("faceRenderer", &FaceTextureHelper::faceRenderer)
      .State("currentColor", &FaceTextureHelper::currentColor);
}

void FaceTextureHelper::ShowDirtyTexture(Color c) {
  startColor = currentColor == kClear ? c.WithAlpha(0) : currentColor;  // not by way of black
  targetColor = c;
  lerp = 0;
}

void FaceTextureHelper::HideDirtyTexture() { ShowDirtyTexture(currentColor.WithAlpha(0)); }

void FaceTextureHelper::Update() {
  if (lerp >= 1) return;
  lerp = Clamp01(lerp + Time::Delta());
  Show(Lerp(startColor, targetColor, lerp));
}

void FaceTextureHelper::Show(Color color) {
  currentColor = color;
  faceRenderer->OwnMaterial().SetColor(color);
}
