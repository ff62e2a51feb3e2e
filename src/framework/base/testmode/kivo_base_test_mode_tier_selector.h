#pragma once

#include <functional>
#include <vector>

#include "framework/base/kivo_base_initializable.h"
#include "framework/base/testmode/kivo_base_test_mode_button.h"
#include "framework/base/testmode/kivo_base_test_mode_data_manager.h"

namespace Kivo::Base {

struct KivoBaseTestModeTierButtonConfig {
  KivoBaseTestModeTierType tierType = KivoBaseTestModeTierType::Production;
  Ref<KivoBaseTestModeButton> button;  // its text and colour are the tier's
};
BOOST_DESCRIBE_STRUCT(KivoBaseTestModeTierButtonConfig, (), (tierType, button))

/// A button that shows the backend tier and opens the list of tiers.
class KivoBaseTestModeTierSelector : public Component, public IKivoBaseInitializable {
 public:
  static void Describe(Type<KivoBaseTestModeTierSelector>& type);

  /// For a tier other than the one shown, once the list has closed.
  Event<KivoBaseTestModeTierType> OnTierSelected;

  void Initialize() override;
  /// The one that shows the tier, then the list's.
  std::vector<KivoBaseTestModeButton*> Buttons() const;

  void AnimateSelector(bool in, float duration) { tierSelectedButton->AnimateButton(in, duration); }
  void ShowSelectedTier(KivoBaseTestModeTierType tier);

  void ToggleTierButtons(bool visible, std::function<void()> onComplete = {});
  void ToggleTierButtonsInstantly(bool visible);
  void TryStopAllButtonTweens();
  void TryStopAnimationRoutine() { StopAllRoutines(); }

 private:
  void TierButton_OnClick(KivoBaseTestModeTierType tier);
  Routine AnimateButtons(bool visible, std::function<void()> onComplete);

  std::vector<KivoBaseTestModeTierButtonConfig> tierButtonConfigs;  // from the top down
  Ref<KivoBaseTestModeButton> tierSelectedButton;

  bool areTiersVisible = false;
  KivoBaseTestModeTierType selectedTierType = KivoBaseTestModeTierType::Production;
};

}  // namespace Kivo::Base
