#include "game/gameplay/shop/burp_helper.h"

#include "engine/render/sprite_renderer.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

// Seconds.
constexpr float kPopTime = 0.1F;
constexpr float kStayTime = 1;
constexpr float kFadeTime = 2;

}  // namespace

void BurpSplash::Describe(Type<BurpSplash>& type) {
  type.Method("ChangeAlpha", &BurpSplash::ChangeAlpha)
      .Method("OnFadeOutFinish", &BurpSplash::OnFadeOutFinish);
}

void BurpSplash::Show(Color color) {
  sprite->SetEnabled(true);
  sprite->color = color;
  Object().SetLocalScale(Vec3(0));
  TweenScheduler::Scale(Object(), scale, kPopTime);
}

void BurpSplash::FadeOut() {
  TweenScheduler::Value(Object(), "ChangeAlpha", 1, 0, kFadeTime,
                        ScheduledTweenParams{.onComplete = "OnFadeOutFinish"}.ToHash());
}

void BurpSplash::Start() {
  sprite = Get<SpriteRenderer>();
  scale = Object().LocalScale();
  sprite->SetEnabled(false);
}

void BurpSplash::ChangeAlpha(float alpha) { sprite->color.a = alpha; }

void BurpSplash::OnFadeOutFinish() { sprite->SetEnabled(false); }

void BurpHelper::ShowBurpSplash(Color color) {
  for (BurpSplash* splash : splashes) splash->Show(color);
  Invoke("FadeOut", kStayTime);
}

void BurpHelper::Awake() {
  if (!instance) instance = this;
}

void BurpHelper::Start() {
  for (BurpSplash* splash : GetAllInChildren<BurpSplash>()) splashes.emplace_back(splash);
}

void BurpHelper::FadeOut() {
  for (BurpSplash* splash : splashes) splash->FadeOut();
}
