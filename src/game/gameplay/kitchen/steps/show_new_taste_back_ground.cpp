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
  // Under the veil they would be hidden but for the soft edges of the stars, and a software rasteriser
  // would shade the ball twice: its cost holds up the show's frames.
  if (Camera* main = Camera::Main()) main->cullingMask.Remove(icecreamCamera->cullingMask);
  if (celebration) celebration->SetActive(true);
}

void ShowNewTasteBackGround::ChangeBackGroundAlpha(float alpha) {
  for (SpriteRenderer* shadow : shadows) shadow->color = shadows.front()->color.WithAlpha(alpha);
}
