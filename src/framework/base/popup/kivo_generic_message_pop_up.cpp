/*
 * Shows one message pop-up at a time, made from a template with one button or two. Show and
 * ShowTwoButton set it up and then subscribe the caller's callback. A button, the Back key or
 * Close leads to CloseMessagePopUp, which removes the pop-up and raises one of two events: the
 * two-button event when there is an answer, the one-button event when there is none.
 */
#include "framework/base/popup/kivo_generic_message_pop_up.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_text.h"

namespace Kivo::Base {

namespace {

constexpr char kOneButtonMessagePopUpResourcePath[] = "KivoGenericOneButtonMessagePopUp";
constexpr char kTwoButtonsMessagePopUpResourcePath[] = "KivoGenericTwoButtonsMessagePopUp";

}  // namespace

void KivoGenericMessagePopUpUI::Describe(Type<KivoGenericMessagePopUpUI>& type) {
  type.Field("messageText", &KivoGenericMessagePopUpUI::messageText)
      .Field("buttonText", &KivoGenericMessagePopUpUI::buttonText)
      .Field("button2Text", &KivoGenericMessagePopUpUI::button2Text);
  type.Method("OneButtonPopUpBtnPressed", &KivoGenericMessagePopUpUI::OneButtonPopUpBtnPressed)
      .Method("TwoButtosPopUpBtnOnePressed", &KivoGenericMessagePopUpUI::TwoButtosPopUpBtnOnePressed);
}

void KivoGenericMessagePopUp::Show(std::string message, std::string buttonText, std::function<void()> onClose,
                                   const Tracked* owner) {
  const bool isUp = SetupGenericMessagePopUp(kOneButtonMessagePopUpResourcePath, std::move(message),
                                             std::move(buttonText), "");
  // If the template is missing or lacks its parts, onClose is dropped without being called.
  if (isUp && onClose) instance->OnOneButtonMessagePopUpColse.Subscribe(owner, std::move(onClose));
}

void KivoGenericMessagePopUp::ShowTwoButton(std::string message, std::string firstButtonText,
                                            std::string secondButtonText, std::function<void(bool)> onClose,
                                            const Tracked* owner) {
  const bool isUp = SetupGenericMessagePopUp(kTwoButtonsMessagePopUpResourcePath, std::move(message),
                                             std::move(firstButtonText), std::move(secondButtonText));
  if (isUp && onClose) instance->OnTwoButtonMessagePopUpColse.Subscribe(owner, std::move(onClose));
}

void KivoGenericMessagePopUp::Close() {
  if (instance) instance->CloseMessagePopUp(std::nullopt);
}

bool KivoGenericMessagePopUp::SetupGenericMessagePopUp(std::string_view resourcePath, std::string message,
                                                       std::string firstText, std::string secondText) {
  // A pop-up that is already up keeps its message and buttons; the new texts are dropped, and the
  // caller's callback is added to it.
  if (instance) return true;
  const auto source = Resources::Load<Template>(resourcePath);
  if (!source) return false;

  SceneObject& made = source->Instantiate();
  auto* popUp = made.Get<KivoGenericMessagePopUp>();
  auto* ui = popUp ? popUp->Get<KivoGenericMessagePopUpUI>() : nullptr;
  if (!ui || !ui->messageText || !ui->buttonText) {
    // A resource overlay may replace the template with one that lacks its parts.
    Log::Error("The template {} makes no pop-up with a message and a button text.", resourcePath);
    made.Destroy();
    return false;
  }
  ui->messageText->text = std::move(message);
  ui->buttonText->text = std::move(firstText);
  // Optional, unlike the two texts above.
  if (ui->button2Text) ui->button2Text->text = std::move(secondText);
  ui->OnOneButtonPopUpBtnPressed.Subscribe(popUp, &Close);
  ui->OnTwoButtonsPopUpBtnOnePressed.Subscribe(popUp, &KivoGenericMessagePopUp::CloseMessagePopUp);
  // Set only once the parts are found, so after a failure the next call tries again.
  instance = popUp;
  return true;
}

void KivoGenericMessagePopUp::Update() {
  // Back gives no answer, so callbacks of ShowTwoButton do not hear of it.
  if (Input::TakeBackPress()) CloseMessagePopUp(std::nullopt);
}

void KivoGenericMessagePopUp::CloseMessagePopUp(std::optional<bool> answer) {
  // Cleared before the events are raised: a callback that shows another message would otherwise be
  // given the pop-up that is closing, and its text would be lost.
  instance = nullptr;
  Object().SetActive(false);
  Object().Destroy();
  if (answer) {
    OnTwoButtonMessagePopUpColse.Raise(*answer);
  } else {
    OnOneButtonMessagePopUpColse.Raise();
  }
}

}  // namespace Kivo::Base
