#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "platform/ads/sample_ad_card.h"
#include "platform/ads/sample_ad_outcome.h"

class SampleAd;

/// What the stand-in networks are made of: room for one ad, which is loaded and then shown once. Every
/// report comes in a later frame. Destroying it ends its reports and takes its ad off the screen.
class SamplePlacement : public Tracked {
 public:
  explicit SamplePlacement(std::string network) : network(std::move(network)) {}
  ~SamplePlacement() override { Close(); }

  Event<> OnLoaded, OnEmpty, OnLoadFailed;
  Event<> OnShown, OnShowFailed;
  /// A card was seen to its end; just before `OnClosed`.
  Event<> OnWatched;
  Event<> OnClosed;

  /// Takes the place of a load that is still under way. `id` is for the log.
  void Load(std::string_view id);
  bool IsLoading() const { return static_cast<bool>(loading); }
  bool IsLoaded() const { return loaded.has_value(); }

  void ShowCard(SampleAdPlayback playback);
  void ShowBanner(bool onTop);
  /// Removes the ad, also one that is about to appear, without a report.
  void Close();

  /// Calls `report` in the next frame.
  void Later(std::function<void()> report);

 private:
  Routine Answer(SampleAdOutcome outcome);
  void Show(std::function<SampleAd&()> present);
  void HandleDismissed(bool watched);

  std::string network;
  std::optional<SampleAdOutcome::Kind> loaded;
  Ref<RunningRoutine> loading, appearing;
  Ref<SampleAd> shown;
};
