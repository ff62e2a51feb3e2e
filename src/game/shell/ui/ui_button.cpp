/*
 * Works a button through two separate switches: the collider decides whether it takes touches, the
 * renderer whether it is seen. Hiding ends the touches at once, slides the button up and only then
 * turns the picture off. Initialize has to come before showing or hiding, as it finds the renderer
 * and listens for touches.
 */
#include "game/shell/ui/ui_button.h"

#include "engine/render/renderer.h"
#include "toolkit/interaction/maths/vector3_extensions.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

namespace {

constexpr float kShownY = -1;
constexpr float kHiddenY = 1;
constexpr float kSlideTime = 0.5F;

}  // namespace

void UIButton::Describe(Type<UIButton>& type) {
  type.Field("type", &UIButton::type)
      .State("touchable", &UIButton::IsTouchable)
      .Method("Initialize", &UIButton::Initialize)
      .Method("ShowButton", &UIButton::ShowButton)
      .Method("HideButton", &UIButton::HideButton)
      .Method("HideRanderer", &UIButton::HideRanderer);
}

void UIButton::Initialize() {
  Get<InputDetector>()->OnTouch.Subscribe(this, &UIButton::OnTouch);
  renderer = GetInChildren<Renderer>();
}

void UIButton::ShowButton() {
  SetVisible(true);
  SetTouchable(true);
  SnapIntoScreen();
}

void UIButton::HideButton() {
  SetTouchable(false);
  // The tween names its callback, so HideRanderer has to stay listed in Describe under this very
  // name. Being virtual, it also reaches a subclass's version.
  const ScheduledTweenParams slide{.easeType = ScheduledTweenEaseType::easeInBack,
                                   .onComplete = "HideRanderer"};
  TweenScheduler::MoveLocalY(Object(), kHiddenY, kSlideTime, slide.ToHash());
}

void UIButton::HideRanderer() {
  SetVisible(false);
  SetTouchable(false);
}

bool UIButton::IsTouchable() const { return Get<Collider>()->IsEnabled(); }

void UIButton::SetVisible(bool visible) { renderer->SetEnabled(visible); }

void UIButton::SetTouchable(bool touchable) { Get<Collider>()->SetEnabled(touchable); }

void UIButton::SnapIntoScreen() {
  // A slide-out that is still running would otherwise carry the button away again and hide it at
  // its end.
  TweenScheduler::Cancel(Object());
  Object().SetLocalPosition(Vector3Extensions::CopyChangeY(Object().LocalPosition(), kShownY));
}
