#include "game/gameplay/kitchen/steps/show_new_taste_back_ground.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_scheduler.h"

namespace {

constexpr float kShownAlpha = 0.7F;

}  // namespace

void ShowNewTasteBackGround::Describe(Type<ShowNewTasteBackGround>& type) {
  type.Field("shadows", &ShowNewTasteBackGround::shadows)
      .Field("appearTime", &ShowNewTasteBackGround::appearTime)
      .Field("icecreamCamera", &ShowNewTasteBackGround::icecreamCamera)
      .Field("celebration", &ShowNewTasteBackGround::celebration)
      .Method("ChangeBackGroundAlpha", &ShowNewTasteBackGround::ChangeBackGroundAlpha);
}

void ShowNewTasteBackGround::Show() {
  if (HaveShadow()) TweenScheduler::Value(Object(), "ChangeBackGroundAlpha", 0, kShownAlpha, appearTime);
  icecreamCamera->SetEnabled(true);
  // Drawn by both, the copy above would hide the one below but for the stars' soft edges, which it would
  // double, and a software rasteriser would shade the ball twice. The main camera goes with the level.
  if (Camera* main = Camera::Main())
    main->cullingMask = main->cullingMask.Without(icecreamCamera->cullingMask);
  if (celebration) celebration->SetActive(true);
}

void ShowNewTasteBackGround::ChangeBackGroundAlpha(float alpha) {
  for (SpriteRenderer* shadow : shadows) shadow->color = shadows.front()->color.WithAlpha(alpha);
}
