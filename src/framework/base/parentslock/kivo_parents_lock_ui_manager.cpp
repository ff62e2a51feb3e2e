/*
 * Shows one of two layouts of the gate, passes its button presses on as events, and animates it.
 * Setup must run first, since the fades, the shake and the digits all work on the layout it chose.
 * Fades and shakes run as routines over many frames and report their end through a callback.
 */
#include "framework/base/parentslock/kivo_parents_lock_ui_manager.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "framework/base/tween/kivo_tween_transform.h"

namespace Kivo::Base {

namespace {

constexpr float kFadeCanvasDelta = 0.01F;  // seconds between steps
constexpr float kFadeCanvasStep = 0.07F;
constexpr float kShakeOffset = 12;
constexpr float kShakeDuration = 0.1F;
constexpr float kShakePause = 0.03F;
constexpr int kShakeSwings = 8;

}  // namespace

void KivoParentsLockUIEnteredDigit::Describe(Type<KivoParentsLockUIEnteredDigit>& type) {
  type.Field("digitPlace", &KivoParentsLockUIEnteredDigit::digitPlace);
  type.Check(&KivoParentsLockUIEnteredDigit::CheckPlace);
}

void KivoParentsLockUIEnteredDigit::CheckPlace() const {
  // digitPlace indexes digitTexts, so only places 0 to 3 are allowed.
  if (digitPlace < 0 || digitPlace >= KivoParentsLockUIManager::kYearDigitCount)
    throw ContentError("a year has no digit at place {}", digitPlace);
}

void KivoParentsLockUIManager::Describe(Type<KivoParentsLockUIManager>& type) {
  using Self = KivoParentsLockUIManager;
  type.Field("landscapeCanvas", &Self::landscapeCanvas)
      .Field("portraitCanvas", &Self::portraitCanvas)
      .Field("landscapeObjectToShakeAfterError", &Self::landscapeObjectToShakeAfterError)
      .Field("portraitObjectToShakeAfterError", &Self::portraitObjectToShakeAfterError);
  type.Method("OnKeypadButtonPressedUI", &Self::OnKeypadButtonPressedUI)
      .Method("OnBackButtonPressedUI", &Self::OnBackButtonPressedUI)
      .Method("OnCloseButtonPressedUI", &Self::OnCloseButtonPressedUI);
}

void KivoParentsLockUIManager::Setup() {
  // The shape is read only here; a square screen counts as portrait.
  const bool isLandscape = Screen::Width() > Screen::Height();
  landscapeCanvas->Object().SetActive(isLandscape);
  portraitCanvas->Object().SetActive(!isLandscape);
  canvasGroup = isLandscape ? landscapeCanvas : portraitCanvas;
  canvasGroup->alpha = 0;
  objectToShake = isLandscape ? landscapeObjectToShakeAfterError : portraitObjectToShakeAfterError;
  // Noted before any shake has moved the object; the swings are measured from here.
  restingPosition = objectToShake->anchoredPosition;
  for (const auto* digit : canvasGroup->GetAllInChildren<KivoParentsLockUIEnteredDigit>())
    digitTexts[digit->digitPlace] = digit->Get<UiText>();
  // Clears all four places, so the chosen layout needs a marked text for each of them.
  SetBirthYearNumbers({});
}

void KivoParentsLockUIManager::SetBirthYearNumbers(std::span<const int> digits) {
  for (std::size_t place = 0; place < digitTexts.size(); ++place)
    digitTexts[place]->text = place < digits.size() ? std::to_string(digits[place]) : "";
}

void KivoParentsLockUIManager::OnKeypadButtonPressedUI(int number) {
  // A keypad press made while two or more touches are down is ignored.
  if (Input::AllTouches().size() <= 1) OnKeypadButtonPressedEvent.Raise(number);
}

void KivoParentsLockUIManager::Fade(float alpha, std::function<void()> onComplete) {
  BeginFade(alpha);
  fade = StartRoutine(FadeRoutine(alpha, std::move(onComplete)));
}

void KivoParentsLockUIManager::FadeInstantly(float alpha) {
  BeginFade(alpha);
  canvasGroup->alpha = alpha;
}

void KivoParentsLockUIManager::BeginFade(float alpha) {
  if (fade) fade->Stop();
  canvasGroup->blocksTouches = alpha > 0;
}

Routine KivoParentsLockUIManager::FadeRoutine(float alpha, std::function<void()> onComplete) {
  float& shown = canvasGroup->alpha;
  while (shown != alpha) {
    // Moves by at most one step and lands on alpha itself, which the loop's exact comparison needs
    // in order to end. From 0 to 1, 14 steps lead to about 0.98 and the 15th is cut short at 1.
    shown = std::clamp(alpha, shown - kFadeCanvasStep, shown + kFadeCanvasStep);
    co_await WaitSeconds(kFadeCanvasDelta);
  }
  if (onComplete) onComplete();
}

void KivoParentsLockUIManager::ShakeToShowError(std::function<void()> onComplete) {
  shake = StartRoutine(ShakeRoutine(std::move(onComplete)));
}

void KivoParentsLockUIManager::ForceShakeToStop() {
  // Both have to be stopped: the routine would begin further swings, and the swing under way is a
  // tween of its own, the last one carrying the callback.
  if (shake) shake->Stop();
  KivoTweenTransform::StopAll(objectToShake->Object());
  objectToShake->anchoredPosition = restingPosition;
}

Routine KivoParentsLockUIManager::ShakeRoutine(std::function<void()> onComplete) {
  using enum KivoTweenEaseType;
  const auto swing = [this](float offset, KivoTweenEaseType ease, std::function<void()> then = {}) {
    KivoTweenTransform::KivoMoveLocal(*objectToShake, restingPosition + Vec2(offset, 0),
                                      {kShakeDuration, ease, std::move(then)});
  };
  // Each target is an offset from the resting position, so swings do not add up: first -6, then 12
  // and -12 in turn for eight swings, and 0 at the end.
  swing(-kShakeOffset / 2, QuadIn);
  co_await WaitSeconds(kShakeDuration + kShakePause);
  for (int count = 0; count < kShakeSwings; ++count) {
    swing(count % 2 == 0 ? kShakeOffset : -kShakeOffset, LinearEaseIn);
    co_await WaitSeconds(kShakeDuration + kShakePause);
  }
  // The callback goes with the last move, so it comes once the year is back in place, about 1.27
  // seconds after the start: nine waits of 0.13 and a move of 0.1.
  swing(0, LinearEaseOut, std::move(onComplete));
}

}  // namespace Kivo::Base
