/*
 * Shared fixture for the advertising tests: it turns the module's events into words and its
 * settings into one call. Use writes settings to the cache and has the module read them, the tests
 * then request and show ads, and Heard and Loads hand over what has gathered since they were last
 * asked. Both empty what they read, so a test can check one stretch of time after another.
 */
#pragma once

#include <utility>

#include "engine/core/screen.h"
#include "engine/io/preferences.h"
#include "engine/ui/ui_frame.h"
#include "framework/advertising/advertising_types.h"
#include "framework/advertising/kivo_advertisement.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"
#include "framework/base/base_test.h"
#include "framework/base/logging/kivo_logger.h"
#include "support/ad_backend.h"

/// The module on the stand-in networks. `heard` gets its events; those of banners begin with "banner".
class AdvertisingTest : public BaseTest {
 protected:
  using Words = std::vector<std::string>;

  AdvertisingTest() {
    RegisterAdvertisingTypes();
    const std::pair<Event<>*, const char*> events[] = {{&ads.OnInterstitialAdRequestComplete, "loaded"},
                                                       {&ads.OnInterstitialAdRequestFailed, "no ad"},
                                                       {&ads.OnInterstitialAdStarted, "started"},
                                                       {&ads.OnInterstitialRewardPending, "reward"},
                                                       {&ads.OnInterstitialAdFinished, "finished"},
                                                       {&ads.OnInterstitialAdFailed, "failed"},
                                                       {&ads.OnBannerRequestComplete, "banner loaded"},
                                                       {&ads.OnBannerRequestFailed, "no banner"},
                                                       {&ads.OnBannerShown, "banner shown"},
                                                       {&ads.OnBannerClosed, "banner closed"},
                                                       {&ads.OnBannerShowningFailed, "banner failed"}};
    for (const auto& [event, word] : events)
      event->Subscribe(this, [this, word = word] { heard.push_back(word); });
  }

  /// Starts the module with these settings cached; later calls are updates of the settings.
  void Use(std::string_view interstitials, std::string_view banners = "SuperAwesome", bool enabled = true) {
    Preferences::SetString("CachedRemoteSettings", AdBackend::Settings(enabled, interstitials, banners));
    // The exchange yields the old value, so the first call initializes the module and later ones
    // just reload the settings.
    std::exchange(started, true) ? Kivo::Advertisement::KivoAdvertisementSettings::LoadSettings()
                                 : ads.LoadAndInitializeModule();
    KivoLogger::Enabled(true);
  }
  // As the first call in a test, this starts the module with ads disabled.
  void SwitchOff() { Use("", "", false); }

  /// What was heard since the last call, `seconds` from now.
  Words Heard(float seconds = 0.5F) {
    RunFor(seconds);
    return std::exchange(heard, {});
  }

  /// What the networks were asked to load since the last call, as "NETWORK ID".
  Words Loads() {
    Words loads;
    for (const std::string& line : std::exchange(log, {})) {
      const std::size_t verb = line.find(" loads ");
      if (line.starts_with("Sample ") && verb != std::string::npos) {
        // For "Sample SuperAwesome loads 109:" verb is 19. The first piece takes 13 characters
        // from 7, the name with its space; the second starts at 26 and stops before the last
        // colon, giving "109". The line must therefore have a colon after the ID.
        loads.push_back(line.substr(7, verb - 6) + line.substr(verb + 7, line.rfind(':') - verb - 7));
      }
    }
    return loads;
  }

  void Tap(std::string_view path) {
    // ToScreen gives pixels while Down expects fractions of the screen, hence the division.
    Down(UiFrame::Of(At(path)).ToScreen(Vec2(0)) / Screen::Size());
    Up();
  }
  static bool IsUp(std::string_view name) { return Scene::FindObject(name) != nullptr; }

  // Declared before the module, so it is built first and destroyed last: the networks outlive the
  // module that uses them.
  AdBackend backend{resources};
  Kivo::Advertisement::KivoAdvertisement ads;
  bool started = false;
};
