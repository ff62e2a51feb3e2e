#pragma once

#include <memory>

#include "engine/core/event.h"

// What we use of the SuperAwesome network. Destroying one of these objects ends its reports and its ad.

enum class SuperAwesomeEvent {
  adLoaded,
  adEmpty,
  adFailedToLoad,
  adAlreadyLoaded,
  adShown,
  adFailedToShow,
  adClicked,
  adEnded,
  adClosed,
};

/// The network's interstitials or its videos, by placement.
class SuperAwesomeAds {
 public:
  virtual ~SuperAwesomeAds() = default;

  virtual void Load(int placement) = 0;
  virtual bool HasAd(int placement) const = 0;
  virtual void Play(int placement) = 0;

  Event<int, SuperAwesomeEvent> OnEvent;
  bool testMode = false;
  /// Without one, a video can be closed only at its end.
  bool closeButton = true;
};

class SuperAwesomeBanner {
 public:
  struct Options {
    bool transparent = false;
    bool testMode = false;
    bool onTop = false;
  };

  virtual ~SuperAwesomeBanner() = default;

  virtual void Load(int placement) = 0;
  virtual void Play() = 0;
  virtual void Close() = 0;

  Event<int, SuperAwesomeEvent> OnEvent;
};

namespace SuperAwesomeSdk {

void Initialize(bool logging);
std::unique_ptr<SuperAwesomeAds> CreateInterstitialAds();
std::unique_ptr<SuperAwesomeAds> CreateVideoAds();
std::unique_ptr<SuperAwesomeBanner> CreateBanner(const SuperAwesomeBanner::Options& options);

}  // namespace SuperAwesomeSdk
