/*
 * Counts the fingers that are down and raises both click events.
 */
#include "engine/ui/ui_button.h"

void UiButton::Describe(Type<UiButton>& type) {
  type.Field("onClick", &UiButton::onClick)
      .Field("pressedTint", &UiButton::pressedTint)
      .Field("pressedScale", &UiButton::pressedScale);
}

void UiButton::HandleRelease(const UiPointer&, bool clicked) {
  // Comes first, so that listeners find this finger already lifted in `IsPressed`.
  --fingers;
  if (!clicked) return;
  onClick.Raise();
  OnClick.Raise();
}
