#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class UiText;

namespace Kivo::Base {

/// The texts and buttons of a pop-up's template.
class KivoGenericMessagePopUpUI : public Component {
 public:
  static void Describe(Type<KivoGenericMessagePopUpUI>& type);

  Event<> OnOneButtonPopUpBtnPressed;
  /// True for the first button.
  Event<bool> OnTwoButtonsPopUpBtnOnePressed;

  Ref<UiText> messageText, buttonText;
  Ref<UiText> button2Text;  // none in the template with one button

 private:
  void OneButtonPopUpBtnPressed() { OnOneButtonPopUpBtnPressed.Raise(); }
  void TwoButtosPopUpBtnOnePressed(bool isFirst) { OnTwoButtonsPopUpBtnOnePressed.Raise(isFirst); }
};

/// A modal notice or question. Only one is up at a time: showing another meanwhile only adds its callback.
/// It goes with its level, without a callback; nor does a callback outlive its `owner`.
class KivoGenericMessagePopUp : public Component {
 public:
  /// `onClose` comes for the button, the Back key and `Close`.
  static void Show(std::string message, std::string buttonText, std::function<void()> onClose = {},
                   const Tracked* owner = nullptr);
  /// `onClose` gets true for the first button. The Back key and `Close` leave the question unanswered.
  static void ShowTwoButton(std::string message, std::string firstButtonText, std::string secondButtonText,
                            std::function<void(bool)> onClose, const Tracked* owner = nullptr);
  static void Close();

  static bool IsActiveAndVisible() { return static_cast<bool>(instance); }

 private:
  static bool SetupGenericMessagePopUp(std::string_view resourcePath, std::string message,
                                       std::string firstText, std::string secondText);

  void Update() override;
  void CloseMessagePopUp(std::optional<bool> answer);

  static inline Ref<KivoGenericMessagePopUp> instance;

  Event<> OnOneButtonMessagePopUpColse;
  Event<bool> OnTwoButtonMessagePopUpColse;
};

}  // namespace Kivo::Base
