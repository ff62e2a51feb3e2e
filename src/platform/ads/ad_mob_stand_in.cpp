/*
 * Plays the part of the AdMob network with sample ads. Each ad passes its calls to a
 * SamplePlacement and turns that placement's reports into the events of AdMobAd. The SDK object
 * only decides the playback: a still card for an interstitial, a video for a rewarded one.
 */
#include "engine/core/log.h"
#include "platform/ads/ad_mob_sdk.h"
#include "platform/ads/sample_placement.h"

namespace {

class StandInAd : public AdMobAd {
 public:
  StandInAd(std::string adUnitId, SampleAdPlayback playback)
      : adUnitId(std::move(adUnitId)), playback(playback) {
    // The handlers capture this, which holds because the placement is a member and goes when the
    // ad goes.
    placement.OnLoaded.Subscribe([this] { OnLoaded.Raise(); });
    // AdMobAd has one event for both cases, so a caller cannot tell an empty answer from a failed
    // load.
    placement.OnEmpty.Subscribe([this] { OnFailedToLoad.Raise(); });
    placement.OnLoadFailed.Subscribe([this] { OnFailedToLoad.Raise(); });
    placement.OnShown.Subscribe([this] { OnOpening.Raise(); });
    placement.OnClosed.Subscribe([this] { OnClosed.Raise(); });
    // The network has no report for a show that fails: such an ad is simply closed.
    placement.OnShowFailed.Subscribe([this] { OnClosed.Raise(); });
    // A still ad also counts as seen to its end, so without this condition an interstitial could
    // hand out a reward.
    if (playback != SampleAdPlayback::Still) placement.OnWatched.Subscribe([this] { OnRewarded.Raise(); });
  }

  void Load() override { placement.Load(adUnitId); }
  bool IsLoaded() const override { return placement.IsLoaded(); }
  void Show() override { placement.ShowCard(playback); }

 private:
  std::string adUnitId;
  SampleAdPlayback playback;
  SamplePlacement placement{"AdMob"};
};

class StandInSdk : public AdMobSdk {
 public:
  std::unique_ptr<AdMobAd> CreateInterstitial(const std::string& adUnitId) override {
    return std::make_unique<StandInAd>(adUnitId, SampleAdPlayback::Still);
  }

  std::unique_ptr<AdMobAd> CreateRewardedVideo(const std::string& adUnitId) override {
    return std::make_unique<StandInAd>(adUnitId, SampleAdPlayback::Video);
  }
};

}  // namespace

// The app id goes into the log and nowhere else.
std::unique_ptr<AdMobSdk> AdMobSdk::Initialize(const std::string& appId) {
  Log::Info("Sample AdMob starts for {}", appId);
  return std::make_unique<StandInSdk>();
}
