#pragma once

#include "engine/core/ref.h"
#include "framework/advertising/ad_info.h"
#include "framework/advertising/helpers/kivo_ad_events_helper.h"

namespace Kivo::Advertisement {

/// Something that is made first and set up right after, once.
class IKivoAdInitializable {
 public:
  virtual void Initialize() = 0;

 protected:
  ~IKivoAdInitializable() = default;
};

/// One network's adapter for one ad format. A request is answered by one of the two request reports, and a
/// show by `OnAdShowing` and then `OnAdFinished`, or by `OnAdShowingFailed`; within the call or later.
class SDKManager : public Tracked, public IKivoAdInitializable {
 public:
  explicit SDKManager(AdSDKType adSDKType) : adSDKType(adSDKType) {}

  /// Ends its time-outs and the network's reports, and takes its ad off the screen. It may be called from
  /// within a report; nothing may be asked of the manager afterwards.
  virtual void Dispose() {}

  const AdSDKType adSDKType;
  Slot<> OnAdShowing, OnAdShowingFailed, OnAdFinished, OnAdRequestComplete, AdRequestFailed;

 protected:
  void SendAdShowingEvent() const { KivoAdEventsHelper::InvokeAction(OnAdShowing); }
  void SendAdShowingFailedEvent() const { KivoAdEventsHelper::InvokeAction(OnAdShowingFailed); }
  void SendAdFinishedEvent() const { KivoAdEventsHelper::InvokeAction(OnAdFinished); }
  void SendAdRequestCompleteEvent() const { KivoAdEventsHelper::InvokeAction(OnAdRequestComplete); }
  void SendAdRequestFailedEvent() const { KivoAdEventsHelper::InvokeAction(AdRequestFailed); }
};

}  // namespace Kivo::Advertisement
