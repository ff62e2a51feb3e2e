#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class CanvasGroup;
class RectTransform;
class UiText;

namespace Kivo::Base {

/// Marks the text that shows one digit of the year.
class KivoParentsLockUIEnteredDigit : public Component {
 public:
  static void Describe(Type<KivoParentsLockUIEnteredDigit>& type);

  int digitPlace = 0;  // 0 is the thousands

 private:
  void CheckPlace() const;
};

/// What is seen and touched of the parental gate.
class KivoParentsLockUIManager : public Component {
 public:
  static constexpr int kYearDigitCount = 4;

  static void Describe(Type<KivoParentsLockUIManager>& type);

  Event<int> OnKeypadButtonPressedEvent;
  /// The key that deletes a digit.
  Event<> OnBackButtonPressedEvent;
  Event<> OnCloseButtonPressedEvent;

  /// Picks the layout for the screen's shape, and leaves it clear.
  void Setup();
  void SetBirthYearNumbers(std::span<const int> digits);

  /// Each ends the fade before it, whose callback then never comes. Touches pass through from the start of
  /// a fade to 0.
  void Fade(float alpha, std::function<void()> onComplete = {});
  void FadeInstantly(float alpha);

  void ShakeToShowError(std::function<void()> onComplete);
  /// Puts the year back in its place, without the shake's callback.
  void ForceShakeToStop();

 private:
  void OnKeypadButtonPressedUI(int number);
  void OnBackButtonPressedUI() { OnBackButtonPressedEvent.Raise(); }
  void OnCloseButtonPressedUI() { OnCloseButtonPressedEvent.Raise(); }

  void BeginFade(float alpha);
  Routine FadeRoutine(float alpha, std::function<void()> onComplete);
  Routine ShakeRoutine(std::function<void()> onComplete);

  Ref<CanvasGroup> landscapeCanvas, portraitCanvas;
  Ref<RectTransform> landscapeObjectToShakeAfterError, portraitObjectToShakeAfterError;

  // Of the layout in use
  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> objectToShake;
  Vec2 restingPosition{0};
  std::array<Ref<UiText>, kYearDigitCount> digitTexts;

  Ref<RunningRoutine> fade, shake;
};

}  // namespace Kivo::Base
