/*
 * Places an object by viewport coordinates and repeats it whenever the aspect ratio differs from
 * the one last fitted.
 */
#include "game/shell/helpers/auto_fit_screen.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

void AutoFitScreen::Describe(Type<AutoFitScreen>& type) {
  type.Field("positionInView", &AutoFitScreen::positionInView)
      .Field("overrideCamera", &AutoFitScreen::overrideCamera);
}

void AutoFitScreen::Update() {
  if (Screen::Aspect() != fittedAspect) FitScreen();
}

void AutoFitScreen::FitScreen() {
  // Stored before the camera check, so a missing camera is logged once per aspect ratio and not in
  // every frame.
  fittedAspect = Screen::Aspect();
  const Camera* camera = overrideCamera ? overrideCamera.Get() : Camera::Main();
  if (!camera) return Log::Info("AutoFitScreen: no camera found");
  const float depth = camera->WorldToViewportPoint(Object().Position()).z;
  Object().SetPosition(camera->ViewportToWorldPoint(Vec3(positionInView, depth)));
}
