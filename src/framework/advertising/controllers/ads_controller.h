#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/advertising/networks/sdk_manager.h"

namespace Kivo::Advertisement {

enum class AdsControllerState { None, RequestingAd, HasAd, ShowingAd };

/// Mediates one ad format: keeps a manager for each network in use, asks them in priority order and
/// remembers which has the ready ad. Its signals are raised within the networks' reports.
class AdsController : public Tracked {
 public:
  Slot<> OnAdShowing, OnAdFinished, OnAdShowingFailed, OnAdRequestComplete, OnAdRequestFailed;

  /// Follows the settings' priority list. When a network is dropped, the request that it was being asked
  /// for fails, and the ad that it was showing finishes.
  void UpdatedUsableSDKs();
  /// Drops every network.
  void Dispose() { UseSDKs({}); }

  bool IsShowingAd() const { return currentAdsControllerState == AdsControllerState::ShowingAd; }

 protected:
  /// `className` tags the log lines.
  explicit AdsController(std::string_view className) : className(className) {}

  /// Null for a network that has nothing in this format.
  virtual std::unique_ptr<SDKManager> CreateInstanceOfSDKManager(AdSDKType network) const = 0;
  virtual const std::vector<AdSDKType>& GetActiveSDKsToUseList() const = 0;
  virtual void RegisterSDKManagerAdCallbacks(SDKManager& manager, bool registers);

  virtual void HandleOnAdShowing() = 0;
  virtual void HandleOnAdShowingFailed() = 0;
  virtual void HandleOnAdFinished() = 0;
  // Only the network that is being asked is heard.
  virtual void HandleOnAdRequestComplete() = 0;
  virtual void HandleOnAdRequestFailed() = 0;

  SDKManager* ManagerOf(AdSDKType network) const;
  SDKManager* GetSDKManagerAtIndex(std::size_t index) const;
  /// Makes the first network of the list, or the one after that asked last, the one being asked. Entries
  /// without a manager are passed over. False when none is left.
  bool TurnToFirstSDK() { return TurnToSDKFrom(0); }
  bool TurnToNextSDK();

  bool IsRequestingAd() const { return currentAdsControllerState == AdsControllerState::RequestingAd; }
  void CompleteRequest(std::string_view adType);
  void FailRequest(std::string_view message);
  /// Showing and hiding leave a running request alone.
  void BeginShowing();
  void EndShowing();

  void LogMessage(std::string_view message) const;
  void LogWithAdInfo(std::string_view message) const;
  void PrintAdsDisabledMessage() const { LogMessage("Ads are not enabled"); }

  void SendAdShowingEvent() const { KivoAdEventsHelper::InvokeAction(OnAdShowing); }
  void SendAdShowingFailedEvent() const { KivoAdEventsHelper::InvokeAction(OnAdShowingFailed); }
  void SendAdFinishedEvent() const { KivoAdEventsHelper::InvokeAction(OnAdFinished); }
  void SendAdRequestCompleteEvent() const { KivoAdEventsHelper::InvokeAction(OnAdRequestComplete); }
  void SendAdRequestFailedEvent() const { KivoAdEventsHelper::InvokeAction(OnAdRequestFailed); }

  std::vector<AdSDKType> sdksToUse;
  std::vector<std::unique_ptr<SDKManager>> sdkManagers;  // in the order they were added
  bool adsEnabled = false;                               // the last priority list was not empty

  AdsControllerState currentAdsControllerState = AdsControllerState::None;
  AdSDKType currentAdSdkRequestingAd = AdSDKType::None;
  AdSDKType currentSDKWithAdReadyToPlay = AdSDKType::None;
  AdSDKType currentSDKShowingAd = AdSDKType::None;  // from the call to show until the ad is gone
  std::optional<AdInfo> currentAdInfo;

 private:
  void UseSDKs(const std::vector<AdSDKType>& networks);
  void InitializeSDKManager(AdSDKType network);
  void DisposeOfSDKManager(AdSDKType network);
  bool TurnToSDKFrom(std::size_t index);
  bool IsAsking(AdSDKType network) const { return IsRequestingAd() && currentAdSdkRequestingAd == network; }

  std::string_view className;
};

}  // namespace Kivo::Advertisement
