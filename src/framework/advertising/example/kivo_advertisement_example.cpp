/*
 * Drives the advertising module from a test screen and mirrors its state in text. Awake launches
 * the framework, and once the modules are up OnModulesLaunched shows the settings and subscribes
 * to the module's events. From then on the buttons call straight into the module, while its events
 * update the play button, the reward count and the line that tells whether an ad is waiting.
 */
#include "framework/advertising/example/kivo_advertisement_example.h"

#include "engine/ui/ui_text.h"
#include "framework/advertising/helpers/kivo_ad_logger.h"
#include "framework/advertising/kivo_advertisement.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"
#include "framework/base/kivo_base.h"

namespace Kivo::Advertisement {

void KivoAdvertisementExample::Describe(Type<KivoAdvertisementExample>& type) {
  type.Field("adPriorityListText", &KivoAdvertisementExample::adPriorityListText)
      .Field("rewardsCountText", &KivoAdvertisementExample::rewardsCountText)
      .Field("adsInfo", &KivoAdvertisementExample::adsInfo)
      .Field("playAdButton", &KivoAdvertisementExample::playAdButton);
  type.Method("ShowCurrentAd", &KivoAdvertisementExample::ShowCurrentAd)
      .Method("RequestNormalAd", &RequestNormalAd)
      .Method("RequestRewardAd", &RequestRewardAd)
      .Method("RequestBanner", &RequestBanner)
      .Method("ShowBanner", &ShowBanner)
      .Method("HideBanner", &HideBanner);
}

void KivoAdvertisementExample::ShowCurrentAd() {
  // Hidden before the call, so that a request completing during it can show the button again.
  playAdButton->SetActive(false);
  KivoAdvertisement::Instance().ShowInterstitialAd();
}

void KivoAdvertisementExample::RequestNormalAd() {
  KivoAdvertisement::Instance().RequestNormalInterstitialAd();
}
void KivoAdvertisementExample::RequestRewardAd() {
  KivoAdvertisement::Instance().RequestRewardInterstitialAd();
}
void KivoAdvertisementExample::RequestBanner() { KivoAdvertisement::Instance().RequestBanner(); }
void KivoAdvertisementExample::ShowBanner() { KivoAdvertisement::Instance().ShowBanner(); }
void KivoAdvertisementExample::HideBanner() { KivoAdvertisement::Instance().HideBanner(); }

void KivoAdvertisementExample::Awake() {
  playAdButton->SetActive(false);
  Base::KivoBase& framework = Base::KivoBase::Instance();
  // Subscribed before the launch, or an event raised within LaunchUtilitiesAndModules would be
  // missed.
  framework.OnUtilitiesAndModulesLaunched.Subscribe(this, &KivoAdvertisementExample::OnModulesLaunched);
  framework.LaunchUtilitiesAndModules();
}

void KivoAdvertisementExample::OnModulesLaunched() {
  // Heard once: a second run would subscribe everything below again, and a reward would then count
  // twice.
  Base::KivoBase::Instance().OnUtilitiesAndModulesLaunched.UnsubscribeAll(this);
  KivoAdvertisement& ads = KivoAdvertisement::Instance();
  // Shown by hand, since the module loads its settings while it initializes, which may be before
  // the subscription below.
  ShowSettings(ads.AdvertisementEnabled());
  // After the module's own subscription, so that it has followed a result before we show it.
  KivoAdvertisementSettings::OnSettingsUpdated.Subscribe(this, &KivoAdvertisementExample::ShowSettings);
  ads.OnInterstitialRewardPending.Subscribe(this, &KivoAdvertisementExample::OnReward);
  ads.OnInterstitialAdRequestComplete.Subscribe(this, [this] {
    playAdButton->SetActive(true);
    ShowHasAdToPlay(true);
  });
  ads.OnInterstitialAdStarted.Subscribe(this, [this] { ShowHasAdToPlay(false); });
}

void KivoAdvertisementExample::ShowSettings(bool adsEnabled) {
  // Ends in "Has Ad To Play: " on purpose: ShowHasAdToPlay appends the answer, and can change it
  // later without building the rest again.
  adsInfoString = fmt::format("Ads Info \n\nAPI Version: {}\nSegment: {}\nAds Enabled: {}\nHas Ad To Play: ",
                              KivoAdvertisement::APIVersion,
                              KivoAdvertisementSettings::GetCurrentAdsRSSegment(), TrueOrFalse(adsEnabled));
  // Passes the remembered status back in, which redraws the text behind the new settings.
  ShowHasAdToPlay(hadAdToPlayStatus);

  adPriorityListText->text = "Interstitial SDK Priority:\n\n";
  // Asks the module and not the parameter: after a permanent disable the module ignores results,
  // so adsEnabled can be true while it stays off. The heading then stands without a list.
  if (!KivoAdvertisement::Instance().AdvertisementEnabled()) return;
  for (int position = 0; const AdSDKType network : KivoAdvertisementSettings::InterstitialSDKPriorityList()) {
    // Raised before use, so the numbering starts at 1.
    adPriorityListText->text += fmt::format("{}. {}\n", ++position, NameOf(network));
  }
}

void KivoAdvertisementExample::ShowHasAdToPlay(bool hasAd) {
  hadAdToPlayStatus = hasAd;
  adsInfo->text = adsInfoString + TrueOrFalse(hasAd);
}

void KivoAdvertisementExample::OnReward() {
  // The first reward shows 1, as the count is raised before it is written.
  rewardsCountText->text = fmt::format("Rewards Count: {}", ++totalRewards);
}

}  // namespace Kivo::Advertisement
