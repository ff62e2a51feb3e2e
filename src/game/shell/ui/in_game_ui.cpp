/*
 * Collects the buttons below its object and passes their touches on as one event, while static
 * calls find a button by its type. Those calls have no effect until Initialize has filled the list
 * they search. The device's Back key is turned into a press on one of the same buttons.
 */
#include "game/shell/ui/in_game_ui.h"

#include "game/shell/ui/ui_back_button.h"
#include "game/shell/ui/ui_home_button.h"

namespace {

UIHomeButton* HomeButton() { return dynamic_cast<UIHomeButton*>(InGameUI::GetUIButton(UIButtonType::Home)); }

}  // namespace

void InGameUI::Initialize() {
  // A second call would put each button into the list again.
  for (UIButton* button : GetAllInChildren<UIButton>()) {
    buttons.emplace_back(button);
    button->Initialize();
    button->OnUIButtonTouch.Subscribe(this, &InGameUI::OnButtonTouch);
  }
}

UIButton* InGameUI::GetUIButton(UIButtonType type) {
  // Null here is what lets the show, hide and hint calls be made before the buttons' level is
  // there.
  if (!instance) return nullptr;
  for (UIButton* button : instance->buttons) {
    if (button->type == type) return button;
  }
  return nullptr;
}

void InGameUI::ShowUIButton(UIButtonType type) {
  if (UIButton* button = GetUIButton(type)) button->ShowButton();
}

void InGameUI::HideUIButton(UIButtonType type, bool directly) {
  if (UIButton* button = GetUIButton(type)) directly ? button->HideRanderer() : button->HideButton();
}

void InGameUI::HintUIButton(UIButtonType type) {
  if (UIButton* button = GetUIButton(type)) button->HintButton();
}

void InGameUI::HideAllButtons() {
  HideUIButton(UIButtonType::Back, true);
  HideUIButton(UIButtonType::Done, true);
}

bool InGameUI::AllowHomeButton() { return HomeButton() && HomeButton()->AllowBack(); }

void InGameUI::OnAndroidBackButtonTouch() {
  auto* back = dynamic_cast<UIBackButton*>(GetUIButton(UIButtonType::Back));
  // InScreen goes by the collider, so once Back is hidden the key falls through to Home.
  if (back && back->InScreen()) {
    back->TouchByBackButton();
  } else if (UIHomeButton* home = HomeButton()) {
    home->TouchByBackButton();
  }
}

PagePositionHelper* InGameUI::GetPageHelper() { return instance ? instance->pageHelper.Get() : nullptr; }

void InGameUI::Awake() {
  if (!BecomeInstance(instance)) return;
  Object().KeepAcrossLoads();
  pageHelper = GetInChildren<PagePositionHelper>();
}
