#pragma once

#include <vector>

#include "game/shell/ui/page_position_helper.h"
#include "game/shell/ui/ui_button.h"

/// Holds the Home, Back and Done buttons and the page dots, for the whole run. What is asked of a
/// button that it does not have does nothing.
class InGameUI : public Component {
 public:
  static InGameUI* Instance() { return instance; }

  /// Finds the buttons below its object. Once.
  void Initialize();

  static UIButton* GetUIButton(UIButtonType type);
  static void ShowUIButton(UIButtonType type);
  static void HideUIButton(UIButtonType type, bool directly);
  static void HintUIButton(UIButtonType type);
  /// All but Home, at once.
  static void HideAllButtons();

  /// The next touch on Home would count.
  static bool AllowHomeButton();
  /// The device's Back key presses Back when that is shown, and otherwise Home.
  static void OnAndroidBackButtonTouch();

  static PagePositionHelper* GetPageHelper();

  Event<UIButtonType> OnUIButtonTouch;

 private:
  void Awake() override;
  void OnButtonTouch(UIButtonType type) { OnUIButtonTouch.Raise(type); }

  static inline Ref<InGameUI> instance;

  std::vector<Ref<UIButton>> buttons;
  Ref<PagePositionHelper> pageHelper;
};
