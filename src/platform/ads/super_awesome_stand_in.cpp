/*
 * Imitates the network with one placement per ad id, whose events are passed on as network events
 * carrying that id. Relay translates for ads and banners alike; interstitials and videos share a
 * class and differ only in the card they play. The relays capture their owner's address, so an
 * owner must stay where it was made, as it does in the unique_ptr from its factory.
 */
#include <map>

#include "engine/core/log.h"
#include "platform/ads/sample_placement.h"
#include "platform/ads/super_awesome_sdk.h"

namespace {

using enum SuperAwesomeEvent;

void Relay(SamplePlacement& placement, const std::function<void(SuperAwesomeEvent)>& report) {
  placement.OnLoaded.Subscribe([report] { report(adLoaded); });
  placement.OnEmpty.Subscribe([report] { report(adEmpty); });
  placement.OnLoadFailed.Subscribe([report] { report(adFailedToLoad); });
  placement.OnShown.Subscribe([report] { report(adShown); });
  placement.OnShowFailed.Subscribe([report] { report(adFailedToShow); });
  placement.OnWatched.Subscribe([report] { report(adEnded); });
  placement.OnClosed.Subscribe([report] { report(adClosed); });
}

class StandInAds : public SuperAwesomeAds {
 public:
  explicit StandInAds(bool areVideos) : areVideos(areVideos) {}

  void Load(int id) override {
    // The waiting ad is kept, and the answer comes a frame later like the other reports.
    if (HasAd(id)) return At(id).Later([this, id] { OnEvent.Raise(id, adAlreadyLoaded); });
    At(id).Load(std::to_string(id));
  }

  // Looks without `At`, so asking about an unknown id creates no placement.
  bool HasAd(int id) const override { return placements.contains(id) && placements.at(id).IsLoaded(); }

  void Play(int id) override {
    using enum SampleAdPlayback;
    At(id).ShowCard(!areVideos ? Still : closeButton ? Video : UnskippableVideo);
  }

 private:
  SamplePlacement& At(int id) {
    // The placement is built in its map node, which does not move as more ids arrive, so
    // references to it stay valid. Relaying only for a new entry keeps events from being raised
    // twice.
    const auto [entry, isNew] = placements.try_emplace(id, "SuperAwesome");
    if (isNew) Relay(entry->second, [this, id](SuperAwesomeEvent event) { OnEvent.Raise(id, event); });
    return entry->second;
  }

  bool areVideos;
  std::map<int, SamplePlacement> placements;
};

class StandInBanner : public SuperAwesomeBanner {
 public:
  explicit StandInBanner(bool onTop) : onTop(onTop) {
    Relay(placement, [this](SuperAwesomeEvent event) { OnEvent.Raise(placementId, event); });
  }

  void Load(int id) override {
    placementId = id;
    placement.Load(std::to_string(id));
  }

  void Play() override { placement.ShowBanner(onTop); }
  void Close() override { placement.Close(); }

 private:
  bool onTop;
  // The id of the latest load, which later events carry.
  int placementId = 0;
  SamplePlacement placement{"SuperAwesomeBanner"};
};

}  // namespace

void SuperAwesomeSdk::Initialize(bool logging) {
  if (logging) Log::Info("Sample SuperAwesome starts");
}

std::unique_ptr<SuperAwesomeAds> SuperAwesomeSdk::CreateInterstitialAds() {
  return std::make_unique<StandInAds>(false);
}

std::unique_ptr<SuperAwesomeAds> SuperAwesomeSdk::CreateVideoAds() {
  return std::make_unique<StandInAds>(true);
}

std::unique_ptr<SuperAwesomeBanner> SuperAwesomeSdk::CreateBanner(
    const SuperAwesomeBanner::Options& options) {
  return std::make_unique<StandInBanner>(options.onTop);
}
