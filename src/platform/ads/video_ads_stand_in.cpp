/*
 * Prepares videos on demand, each name having its own placement, retry time and callback. Asking
 * whether a name is ready is what starts its load, so callers must keep asking. Showing uses up
 * the ad, and the events that follow settle the result.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/ads/sample_placement.h"
#include "platform/ads/video_ads_sdk.h"

namespace {

constexpr float kRetryDelay = 5;  // real seconds from one load to the next

class StandInSdk : public VideoAdsSdk {
 public:
  /// No server lists the placements, so one is prepared when it is asked about.
  bool IsReady(const std::string& name) override {
    Video& video = videos[name];
    // An empty, failed or unanswered load is repeated no sooner than 5 seconds after its start;
    // one under way is left alone.
    if (!video.placement.IsLoaded() && !video.placement.IsLoading() && Time::RealNow() >= video.nextLoad) {
      video.nextLoad = Time::RealNow() + kRetryDelay;
      video.placement.Load(name);
    }
    return video.placement.IsLoaded();
  }

  void Show(const std::string& name, std::function<void(Result)> onResult) override {
    Video& video = videos[name];
    video.onResult = std::move(onResult);
    // Stands unless `OnWatched` changes it to Finished before `OnClosed` reports it.
    video.result = Result::Skipped;
    video.nextLoad = 0;
    video.placement.ShowCard(SampleAdPlayback::Video);
  }

 private:
  struct Video {
    Video() {
      placement.OnWatched.Subscribe([this] { result = Result::Finished; });
      placement.OnClosed.Subscribe([this] { End(result); });
      placement.OnShowFailed.Subscribe([this] { End(Result::Failed); });
    }

    void End(Result ending) {
      // Emptied before the call, so the callback may start another Show without losing the new
      // callback, and no result is told twice.
      if (const auto report = std::exchange(onResult, nullptr)) report(ending);
    }

    SamplePlacement placement{"VideoAds"};
    double nextLoad = 0;
    std::function<void(Result)> onResult;
    Result result = Result::Skipped;
  };

  std::map<std::string, Video> videos;
};

}  // namespace

std::unique_ptr<VideoAdsSdk> VideoAdsSdk::Initialize(const std::string& gameId, bool testMode) {
  Log::Info("Sample VideoAds starts for {}{}", gameId, testMode ? " in test mode" : "");
  return std::make_unique<StandInSdk>();
}
