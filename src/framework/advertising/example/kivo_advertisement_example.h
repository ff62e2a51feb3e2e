#pragma once

#include <string>

#include "engine/scene/component.h"

class UiText;

namespace Kivo::Advertisement {

/// The level "advertising": launches the framework, shows the module's state and has a button for each of
/// its operations.
class KivoAdvertisementExample : public Component {
 public:
  static void Describe(Type<KivoAdvertisementExample>& type);

  void ShowCurrentAd();
  static void RequestNormalAd();
  static void RequestRewardAd();
  static void RequestBanner();
  static void ShowBanner();
  static void HideBanner();

 private:
  void Awake() override;
  void OnDestroy() override { HideBanner(); }
  void OnModulesLaunched();
  void ShowSettings(bool adsEnabled);
  void ShowHasAdToPlay(bool hasAd);
  void OnReward();

  Ref<UiText> adPriorityListText, rewardsCountText, adsInfo;
  Ref<SceneObject> playAdButton;
  int totalRewards = 0;
  bool hadAdToPlayStatus = false;
  std::string adsInfoString;
};

}  // namespace Kivo::Advertisement
