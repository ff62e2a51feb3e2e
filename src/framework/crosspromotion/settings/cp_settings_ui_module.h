#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/base/settings/kivo_game_settings_data.h"

class RectTransform;
class Sprite;
class UiImage;
class UiText;

namespace Kivo::CrossPromotion {

struct CPSettingsUIPanelsName {
  static constexpr char SFXUIPanel[] = "sfx";
  static constexpr char MusicUIPanel[] = "music";
  static constexpr char CrossPromotionUIPanel[] = "crosspromotion";
  static constexpr char ResetGamePromotionUIPanel[] = "resetgame";
};

/// One row of the settings window. A row without a switch needs only its type.
class CPSettingsUIModule : public Component {
 public:
  static void Describe(Type<CPSettingsUIModule>& type);

  Event<Base::KivoGameSettingsModuleType, bool> OnSettingStateChanged;

  Base::KivoGameSettingsModuleType ModuleType() const { return moduleType; }
  /// The name under which the row is switched on.
  std::string PanelName() const;

  void Initialize(bool buttonState);
  void OnButtonPressed();

 private:
  void UpdateBtnBasedOnState();

  Base::KivoGameSettingsModuleType moduleType = Base::KivoGameSettingsModuleType::NONE;
  Ref<RectTransform> moduleButton;  // the knob, placed as it is for "on"
  Ref<UiImage> onModuleImage, offModuleImage;
  std::shared_ptr<Sprite> onModuleSpriteActive, onModuleSpriteInactive;
  std::shared_ptr<Sprite> offModuleSpriteActive, offModuleSpriteInactive;
  Ref<UiText> moduleButtonText, moduleTitleText;

  float moduleButtonDefaultXPos = 0;
  bool currentButtonState = false;
};

}  // namespace Kivo::CrossPromotion
