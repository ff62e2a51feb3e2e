#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/listeners.h"
#include "engine/ui/ui_touch_handler.h"

/// Clicks when a finger comes down on it and lifts on it without having dragged it, or a list that it is in.
/// Its field "onClick" holds the listeners that a level sets.
class UiButton : public Component, public UiTouchHandler {
 public:
  static void Describe(Type<UiButton>& type);

  bool IsPressed() const { return fingers > 0; }

  Event<> OnClick;
  /// The button can be dragged while `OnDrag` has a subscriber.
  Event<const UiPointer&> OnBeginDrag;
  Event<const UiPointer&> OnDrag;
  Event<const UiPointer&> OnEndDrag;

  /// How it is drawn while pressed, with everything below it.
  Color pressedTint{0.88F, 0.88F, 0.88F, 1};
  float pressedScale = 0.95F;

 private:
  void HandlePress(const UiPointer&) override { ++fingers; }
  void HandleRelease(const UiPointer& pointer, bool clicked) override;
  bool AcceptsDrag() const override { return OnDrag.HasSubscribers(); }
  void HandleBeginDrag(const UiPointer& pointer) override { OnBeginDrag.Raise(pointer); }
  void HandleDrag(const UiPointer& pointer) override { OnDrag.Raise(pointer); }
  void HandleEndDrag(const UiPointer& pointer) override { OnEndDrag.Raise(pointer); }

  Listeners onClick;
  int fingers = 0;
};
