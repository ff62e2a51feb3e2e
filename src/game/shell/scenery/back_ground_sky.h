#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class SkyQuad;

/// Fades the `SkyQuad` on its object to the colours asked for, and back to its own when left alone.
class BackGroundSky : public Component {
 public:
  static void Describe(Type<BackGroundSky>& type);

  /// Fades, in one second, from the colour now shown. Asking again for the same colour only puts off the
  /// return.
  void SetSkyColor(Color color);
  void ChangeToOriginalColor() { SetSkyColor(originalColor); }

 private:
  void Start() override;
  void Update() override;
  void CheckQuad() const;

  float backToNornalTime = 5;  // seconds after the last request
  Color originalColor;
  Color startColor;
  Color targetColor = kClear;
  float lerp = 1;  // how far the fade has got; 1 while the sky is steady
  Ref<SkyQuad> skyQuad;
};
