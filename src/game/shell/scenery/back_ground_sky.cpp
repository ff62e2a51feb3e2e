/*
 * Fades the sky between colours over time. SetSkyColor sets the ends of the fade and restarts the
 * return timer, Update moves the fade on, and the timer calls ChangeToOriginalColor by name.
 */
#include "game/shell/scenery/back_ground_sky.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/shell/scenery/sky_quad.h"

namespace {

bool AreAlike(Color first, Color second) {
  const auto [r, g, b, a] = first - second;
  // Compares the squared distance, so colours within about 0.00001 of each other count as the same
  // despite rounding.
  return r * r + g * g + b * b + a * a < 1e-10F;
}

}  // namespace

void BackGroundSky::Describe(Type<BackGroundSky>& type) {
  type.Field("backToNornalTime", &BackGroundSky::backToNornalTime).Check(&BackGroundSky::CheckQuad);
  type.Method("ChangeToOriginalColor", &BackGroundSky::ChangeToOriginalColor);
}

void BackGroundSky::CheckQuad() const {
  if (!Get<SkyQuad>()) throw ContentError("it needs a SkyQuad on the same object");
}

void BackGroundSky::Start() {
  skyQuad = Get<SkyQuad>();
  originalColor = skyQuad->CurrentColor();
}

void BackGroundSky::SetSkyColor(Color color) {
  if (!AreAlike(color, targetColor)) {
    startColor = skyQuad->CurrentColor();
    targetColor = color;
    lerp = 0;
  }
  // Drops the earlier timer, so the return counts from the latest request.
  CancelInvoke();
  Invoke("ChangeToOriginalColor", backToNornalTime);
}

void BackGroundSky::Update() {
  if (lerp >= 1) return;
  // Capped at 1 so that the last step lands on the target exactly.
  lerp = std::min(1.F, lerp + Time::Delta());
  skyQuad->SetCurrentColor(Lerp(startColor, targetColor, lerp));
}
