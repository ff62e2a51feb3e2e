#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/advertising/ad_info.h"
#include "framework/advertising/helpers/kivo_ad_events_helper.h"
#include "platform/ads/game_halt.h"

class UiImage;
class UiText;

namespace Kivo::Advertisement {

/// Stands for an interstitial in an editor, and halts the game while it is up. The Back key skips it.
class InterstitialEditorAd : public Component {
 public:
  static void Describe(Type<InterstitialEditorAd>& type);

  void PrepareForUse(const std::string& sdkName, InterstitialType type);
  /// Earns the reward of a reward ad, which skipping does not.
  void OnCloseButtonPressed();
  void OnSkipButtonPressed() { FinishOffAd(); }
  bool CanGiveReward() const { return canGiveReward; }

  Slot<InterstitialEditorAd&> OnEditorAdFinish;

 private:
  void Update() override;
  void PauseApp() { halt.emplace(); }
  void ResumeApp() { halt.reset(); }
  void FinishOffAd();

  Ref<UiText> sdkNameText;
  Ref<UiImage> bgImage;
  Color rewardInterstitialColor;
  bool canGiveReward = false;
  InterstitialType interstitialAdType = InterstitialType::Normal;
  std::optional<GameHalt> halt;
};

}  // namespace Kivo::Advertisement
