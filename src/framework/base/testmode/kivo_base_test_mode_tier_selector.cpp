/*
 * Shows the current tier on one button, which opens and closes the list of tier buttons. Choosing
 * another tier folds the list, updates that button at once and raises `OnTierSelected` when the
 * folding is over. `areTiersVisible` holds the state being aimed at, not the one on the screen, so
 * a click in mid-animation already acts on the new state.
 */
#include "framework/base/testmode/kivo_base_test_mode_tier_selector.h"

#include <algorithm>

namespace Kivo::Base {

void KivoBaseTestModeTierSelector::Describe(Type<KivoBaseTestModeTierSelector>& type) {
  type.Field("tierButtonConfigs", &KivoBaseTestModeTierSelector::tierButtonConfigs)
      .Field("tierSelectedButton", &KivoBaseTestModeTierSelector::tierSelectedButton);
}

void KivoBaseTestModeTierSelector::Initialize() {
  for (KivoBaseTestModeButton* button : Buttons()) button->Initialize();
  for (const auto& config : tierButtonConfigs)
    config.button->OnButtonClick.Subscribe(this,
                                           [this, tier = config.tierType] { TierButton_OnClick(tier); });
  tierSelectedButton->OnButtonClick.Subscribe(this, [this] { ToggleTierButtons(!areTiersVisible); });
}

std::vector<KivoBaseTestModeButton*> KivoBaseTestModeTierSelector::Buttons() const {
  std::vector<KivoBaseTestModeButton*> buttons{tierSelectedButton};
  for (const auto& config : tierButtonConfigs) buttons.push_back(config.button);
  return buttons;
}

void KivoBaseTestModeTierSelector::ShowSelectedTier(KivoBaseTestModeTierType tier) {
  const auto found = std::ranges::find(tierButtonConfigs, tier, &KivoBaseTestModeTierButtonConfig::tierType);
  if (found == tierButtonConfigs.end())
    throw ContentError("there is no button for the tier {}", EnumName(tier));
  // Text and colour are read from the tier's own button, so that must have its final look first. A
  // button reading "Staging" gives "Tier:" with "Staging" on the next line.
  const auto [text, color] = found->button->GetConfig();
  tierSelectedButton->ApplyConfig({"Tier:\n" + text, color});
  selectedTierType = tier;
}

void KivoBaseTestModeTierSelector::ToggleTierButtons(bool visible, std::function<void()> onComplete) {
  areTiersVisible = visible;
  TryStopAnimationRoutine();
  StartRoutine(AnimateButtons(visible, std::move(onComplete)));
}

void KivoBaseTestModeTierSelector::ToggleTierButtonsInstantly(bool visible) {
  areTiersVisible = visible;
  for (const auto& config : tierButtonConfigs) config.button->ToggleButtonInstantly(visible);
}

void KivoBaseTestModeTierSelector::TryStopAllButtonTweens() {
  for (const auto& config : tierButtonConfigs) config.button->TryStopButtonTweens();
}

void KivoBaseTestModeTierSelector::TierButton_OnClick(KivoBaseTestModeTierType tier) {
  // The list counts as hidden from the moment it starts folding, so a second click during the
  // animation cannot choose again.
  if (!areTiersVisible) return;
  // Choosing the current tier only folds the list and raises no event.
  if (tier == selectedTierType) return ToggleTierButtons(false);
  ToggleTierButtons(false, [this, tier] { OnTierSelected.Raise(tier); });
  // This cannot throw for a missing button here, since `tier` comes from one of the configs.
  ShowSelectedTier(tier);
}

Routine KivoBaseTestModeTierSelector::AnimateButtons(bool visible, std::function<void()> onComplete) {
  const float duration = visible ? 0.35F : 0.15F;
  const float separation = visible ? 0.2F : 0.15F;
  // A copy, so that folding can run from last to first without changing the configured order.
  auto inTurn = tierButtonConfigs;
  if (!visible) std::ranges::reverse(inTurn);
  for (const auto& config : inTurn) {
    // With three buttons, showing starts them at 0.2, 0.4 and 0.6 seconds and completes at 0.95;
    // hiding starts them at 0.15, 0.3 and 0.45 and completes at 0.6.
    co_await WaitSeconds(separation);
    config.button->AnimateButton(visible, duration);
  }
  co_await WaitSeconds(duration);
  if (onComplete) onComplete();
}

}  // namespace Kivo::Base
