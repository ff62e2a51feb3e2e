/*
 * Runs one row of the settings window, drawing the knob, the label and the two images from a
 * single flag, currentButtonState. Initialize sets that flag and measures the knob, so it has to
 * run before the first press. A press flips the flag, raises OnSettingStateChanged with the row's
 * type and the new value, and then redraws the row.
 */
#include "framework/crosspromotion/settings/cp_settings_ui_module.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "framework/base/settings/kivo_game_settings.h"
#include "framework/crosspromotion/cp_language.h"
#include "framework/crosspromotion/pages/cp_helper.h"

namespace Kivo::CrossPromotion {

using enum Base::KivoGameSettingsModuleType;

void CPSettingsUIModule::Describe(Type<CPSettingsUIModule>& type) {
  type.Field("moduleType", &CPSettingsUIModule::moduleType)
      .Field("moduleButton", &CPSettingsUIModule::moduleButton)
      .Field("onModuleImage", &CPSettingsUIModule::onModuleImage)
      .Field("offModuleImage", &CPSettingsUIModule::offModuleImage)
      .Field("onModuleSpriteActive", &CPSettingsUIModule::onModuleSpriteActive)
      .Field("onModuleSpriteInactive", &CPSettingsUIModule::onModuleSpriteInactive)
      .Field("offModuleSpriteActive", &CPSettingsUIModule::offModuleSpriteActive)
      .Field("offModuleSpriteInactive", &CPSettingsUIModule::offModuleSpriteInactive)
      .Field("moduleButtonText", &CPSettingsUIModule::moduleButtonText)
      .Field("moduleTitleText", &CPSettingsUIModule::moduleTitleText)
      .State("currentButtonState", &CPSettingsUIModule::currentButtonState)
      .Method("OnButtonPressed", &CPSettingsUIModule::OnButtonPressed);
}

// The panel name follows the enumerator's spelling: RESETGAME gives "resetgame", which has to
// match the constant in CPSettingsUIPanelsName.
std::string CPSettingsUIModule::PanelName() const { return ToLower(EnumName(moduleType)); }

void CPSettingsUIModule::Initialize(bool buttonState) {
  currentButtonState = buttonState;
  // The absolute value lets a row be initialised again: a knob left at -40 by "off" still stores
  // 40, so "on" stays on the positive side.
  moduleButtonDefaultXPos = std::abs(moduleButton->anchoredPosition.x);
  UpdateBtnBasedOnState();
}

void CPSettingsUIModule::OnButtonPressed() {
  // A refused press leaves before the flag changes, so listeners hear nothing of it.
  if (!CPHelper::SingleInputCheck()) return;
  currentButtonState = !currentButtonState;
  OnSettingStateChanged.Raise(moduleType, currentButtonState);
  UpdateBtnBasedOnState();
}

void CPSettingsUIModule::UpdateBtnBasedOnState() {
  const bool on = currentButtonState;
  if (moduleType == CUSTOM) {
    // Read at each redraw, so a changed title appears with the next press.
    moduleTitleText->text = Base::KivoGameSettings::Instance().customToggleTitle;
    moduleButtonText->text = Localized(on ? "Yes" : "No");
  } else {
    moduleButtonText->text = Localized(on ? "On" : "Off");
  }
  // The button of RESETGAME stays where it was placed, though its label and images are still set.
  if (moduleType != RESETGAME)
    moduleButton->anchoredPosition.x = on ? moduleButtonDefaultXPos : -moduleButtonDefaultXPos;
  onModuleImage->sprite = on ? onModuleSpriteActive : onModuleSpriteInactive;
  offModuleImage->sprite = on ? offModuleSpriteInactive : offModuleSpriteActive;
}

}  // namespace Kivo::CrossPromotion
