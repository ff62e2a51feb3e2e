#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/shell/ads/ads_playback_handler.h"

/// The game's door to its ad scheduler.
class AdsController {
 public:
  /// For when the framework has launched. It acts once, and only if the runtime data enables advertising;
  /// until then the other two do nothing.
  static void Initialize();
  static void StartAds();
  static void StopCurrentAds();

 private:
  static inline std::optional<AdsPlaybackHandler> adsPlaybackHandler;
  static inline std::optional<AdsRemoteSettingsTimeDataHandler> adsRemoteSettingsTimeDataHandler;
};

/// Ads may play for as long as its object lives.
class AdsSceneHandler : public Component {
 private:
  void Awake() override { AdsController::StartAds(); }
  void OnDestroy() override { AdsController::StopCurrentAds(); }
};
