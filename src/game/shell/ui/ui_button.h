#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shell/ui/ui_button_type.h"

class Renderer;

/// An on-screen button, on an object with a collider and an `InputDetector`. Its look is the first
/// renderer on or below that object. A plain one hangs at local y = -1 and hides by sliding up.
class UIButton : public Component {
 public:
  static void Describe(Type<UIButton>& type);

  void Initialize();

  virtual void OnTouch() { OnUIButtonTouch.Raise(type); }
  virtual void ShowButton();
  /// Takes no touches from now on; the picture may take a moment to go.
  virtual void HideButton();
  virtual void HideRanderer();
  virtual void HintButton() {}

  bool IsTouchable() const;

  Event<UIButtonType> OnUIButtonTouch;
  UIButtonType type = UIButtonType::Home;

 protected:
  void SetVisible(bool visible);
  void SetTouchable(bool touchable);
  void SnapIntoScreen();

 private:
  Ref<Renderer> renderer;
};
