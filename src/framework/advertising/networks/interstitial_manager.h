#pragma once

#include "framework/advertising/networks/sdk_manager.h"

namespace Kivo::Advertisement {

class InterstitialEditorAd;

class InterstitialManager : public SDKManager {
 public:
  static constexpr char kEditorInterstitialAdObjectName[] = "KivoAdvertisement_EditorInterstitialAd";
  /// The seconds after which a load that a network has not answered counts as failed.
  static constexpr float kLoadTimeout = 30;

  using SDKManager::SDKManager;

  virtual void ShowInterstitial(InterstitialType type) = 0;
  virtual void RequestInterstitial(InterstitialType type) = 0;
  virtual bool HasAd(InterstitialType type) const = 0;
  void Dispose() override;

  /// Comes before `OnAdFinished`.
  Slot<> InterstitialHasReward;

 protected:
  void SendInterstitialHasRewardEvent() const { KivoAdEventsHelper::InvokeAction(InterstitialHasReward); }
  /// In an editor it puts up a placeholder, which reports the reward and the end, and gives true.
  bool ShowInterstitialForEditor(InterstitialType type);

 private:
  void OnEditorAdFinished(InterstitialEditorAd& finished);

  Ref<InterstitialEditorAd> editorAd;
};

}  // namespace Kivo::Advertisement
