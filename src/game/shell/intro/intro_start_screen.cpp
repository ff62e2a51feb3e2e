/*
 * Fades the opening picture frame by frame once `FadeOut` has been called, or clears it in one go.
 */
#include "game/shell/intro/intro_start_screen.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/renderer.h"

void IntroStartScreen::Describe(Type<IntroStartScreen>& type) {
  type.State("fading", &IntroStartScreen::fading);
}

void IntroStartScreen::FadeOut(float time) {
  fading = true;
  fadeTime = time;
}

void IntroStartScreen::Awake() {
  // Gathered once. Before this has run, setting the alpha reaches no renderer.
  for (Renderer* renderer : GetAllInChildren<Renderer>()) renderers.emplace_back(renderer);
}

void IntroStartScreen::Update() {
  if (!fading) return;
  // A frame of 0.03 seconds in a fade of 1.5 takes off 0.02. Stopping at exactly 0 ends the fade
  // below.
  currentAlpha = std::max(0.F, currentAlpha - Time::Delta() / fadeTime);
  fading = currentAlpha > 0;
  SetRendererAlpha(currentAlpha);
}

void IntroStartScreen::SetRendererAlpha(float alpha) {
  for (Renderer* renderer : renderers) {
    renderer->OwnMaterial().SetFloat("_Alpha", alpha);
    renderer->SetEnabled(alpha > 0);  // a clear layer over the whole screen costs as much as any other
  }
}
