#pragma once

#include "framework/advertising/controllers/ads_controller.h"

namespace Kivo::Advertisement {

class InterstitialManager;

/// Full-screen ads: one at a time is requested, ready or playing.
class InterstitialController : public AdsController {
 public:
  InterstitialController() : AdsController("InterstitialController") {}

  Slot<> OnAdRewardPending;

  /// Completes at once while an ad is waiting, even one of the other type. Ignored during a request or an ad.
  void RequestAd(InterstitialType type);
  /// The record of the ad that now plays, or is about to.
  std::optional<AdInfo> ShowInterstitialAd();

  /// These stay true until the ad has played.
  bool HasInterstitialAd() const { return HasReady(InterstitialType::Normal); }
  bool HasRewardAd() const { return HasReady(InterstitialType::Reward); }
  /// The first manager that holds such an ad, or null.
  InterstitialManager* HasAdToPlay(InterstitialType type) const;

  /// Forgets the ready ad.
  void OnPostPlaybackAction();

 private:
  std::unique_ptr<SDKManager> CreateInstanceOfSDKManager(AdSDKType network) const override;
  const std::vector<AdSDKType>& GetActiveSDKsToUseList() const override;
  void RegisterSDKManagerAdCallbacks(SDKManager& manager, bool registers) override;

  void HandleOnAdShowing() override;
  void HandleOnAdShowingFailed() override;
  void HandleOnAdFinished() override;
  void HandleOnAdRequestComplete() override;
  void HandleOnAdRequestFailed() override;
  void OnInterstitialHasReward();

  bool HasReady(InterstitialType type) const;
  InterstitialManager* Manager(AdSDKType network) const;
  /// `introduction` begins the log line, which ends with the network.
  void AskCurrentSDK(std::string_view introduction);
  void FailCompletely();

  InterstitialType currentInterstitialTypeBeingRequested = InterstitialType::Normal;
  InterstitialType currentInterstitialTypeReadyToShow = InterstitialType::Normal;
};

}  // namespace Kivo::Advertisement
