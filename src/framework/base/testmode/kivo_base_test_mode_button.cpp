/*
 * Gives a panel button its look, its scale animations and its drag events. Showing and hiding work
 * through the scale, so a hidden button's object stays active. `isDragged` links the drag handlers
 * with the click handler.
 */
#include "framework/base/testmode/kivo_base_test_mode_button.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/base/logging/kivo_console.h"
#include "framework/base/tween/kivo_tween_transform.h"

namespace Kivo::Base {

void KivoBaseTestModeButton::Initialize() {
  OnClick.Subscribe(this, &KivoBaseTestModeButton::HandleClick);
  ToggleButtonInstantly(false);
}

void KivoBaseTestModeButton::ApplyConfig(const KivoBaseTestModeButtonConfig& config) {
  Get<UiImage>()->color = config.buttonColor;
  GetInChildren<UiText>()->text = config.buttonText;
}

KivoBaseTestModeButtonConfig KivoBaseTestModeButton::GetConfig() const {
  return {GetInChildren<UiText>()->text, Get<UiImage>()->color};
}

void KivoBaseTestModeButton::ToggleAlpha(bool transparent) {
  // Only the alpha changes here, whereas `ApplyConfig` replaces the whole colour, alpha included.
  Get<UiImage>()->color.a = transparent ? 0.5F : 1;
}

void KivoBaseTestModeButton::AnimateButton(bool in, float duration, std::function<void()> onComplete) {
  // An earlier animation still running would go on changing the same scale towards its own target.
  TryStopButtonTweens();
  const auto ease = in ? KivoTweenEaseType::BackOut : KivoTweenEaseType::SineIn;
  KivoTweenTransform::KivoScale(Object(), in ? Vec3(1, 1, 0) : Vec3(0),
                                {duration, ease, std::move(onComplete)});
}

void KivoBaseTestModeButton::TryStopButtonTweens() { KivoTweenTransform::StopAll(Object()); }

bool KivoBaseTestModeButton::AcceptsDrag() const { return !KivoConsole::IsVisibleAndMaximized(); }

void KivoBaseTestModeButton::HandleBeginDrag(const UiPointer& pointer) {
  isDragged = true;
  OnButtonBeginDrag.Raise(pointer);
}

void KivoBaseTestModeButton::HandleEndDrag(const UiPointer& pointer) {
  isDragged = false;
  OnButtonEndDrag.Raise(pointer);
}

void KivoBaseTestModeButton::HandleClick() {
  // A click that arrives before the drag has ended belongs to the drag and is dropped.
  if (!isDragged && !KivoConsole::IsVisibleAndMaximized()) OnButtonClick.Raise();
}

}  // namespace Kivo::Base
