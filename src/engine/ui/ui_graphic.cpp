/*
 * Works out a graphic's second alpha from the clock whenever it is asked for, so a cross-fade
 * needs no update each frame.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/core/time.h"

void UiGraphic::Describe(Type<UiGraphic>& type) {
  type.Field("color", &UiGraphic::color)
      .Field("blocksTouches", &UiGraphic::blocksTouches)
      .Property("drawnAlpha", &UiGraphic::DrawnAlpha, &UiGraphic::SetDrawnAlpha);
}

float UiGraphic::DrawnAlpha() const {
  if (Time::Reached(Time::Now(), fade.start + fade.seconds)) return fade.to;
  return Lerp(fade.from, fade.to, static_cast<float>(Time::Now() - fade.start) / fade.seconds);
}

void UiGraphic::CrossFadeAlpha(float alpha, float seconds) {
  // `DrawnAlpha()` is read before `fade` is overwritten, so a fade begun midway through another
  // starts from the alpha then showing.
  fade = {DrawnAlpha(), alpha, Time::Now(), seconds};
}
