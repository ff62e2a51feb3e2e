/*
 * Runs the parents' page from the tap on its button to its closing. AboutUsButtonLogic shows the
 * gate, OnParentsLockFinished turns a passed gate into the Open state, and ChangeModuleState calls
 * the matching open or close hook. Initialize has to run first, as it counts the launch, finds the
 * data manager and sets the default addresses. Backend content is announced by events and applied
 * by FillWhenClosed, which holds it back while the page shows. In settings-only mode there is no
 * data manager, and opening leads to the settings.
 */
#include "framework/crosspromotion/aboutus/cp_about_us_manager.h"

#include "engine/io/preferences.h"
#include "engine/ui/canvas.h"
#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/kivo_base.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/rateus/kivo_rate_us.h"
#include "framework/crosspromotion/aboutus/cp_about_us_data_manager.h"
#include "framework/crosspromotion/cp_analytics_consts.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/data/cp_web_service_urls.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "framework/crosspromotion/pages/cp_orientation_controller.h"
#include "framework/crosspromotion/settings/cp_settings_manager.h"
#include "framework/crosspromotion/settings/cp_settings_ui_manager.h"
#include "platform/url_opener.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

// A tap that the input check turns down neither opens the address nor logs the event, so the two
// stay in step.
void OpenWebsite(const std::string& url, std::string_view event) {
  if (!CPHelper::SingleInputCheck()) return;
  UrlOpener::Open(url);
  KivoAnalytics::LogEvent(event);
}

}  // namespace

void CPAboutUsManager::Describe(Type<CPAboutUsManager>& type) {
  type.Base<CPModule>().State("isShowing", &CPAboutUsManager::IsShowing);
  type.Method("AboutUsButtonLogic", &CPAboutUsManager::AboutUsButtonLogic)
      .Method("OpenWebsitePrivacyPolicy", &CPAboutUsManager::OpenWebsitePrivacyPolicy)
      .Method("OpenWebsiteSupport", &CPAboutUsManager::OpenWebsiteSupport)
      .Method("OpenWebsiteNewsletter", &CPAboutUsManager::OpenWebsiteNewsletter)
      .Method("OpenWebsiteRateUs", &CPAboutUsManager::OpenWebsiteRateUs)
      .Method("OpenWebsiteLearnMoreAboutMossberry", &CPAboutUsManager::OpenWebsiteLearnMoreAboutMossberry)
      .Method("OpenInfoButtonPanel", &CPAboutUsManager::OpenInfoButtonPanel)
      .Method("OnSettingsButtonPressed", &CPAboutUsManager::OnSettingsButtonPressed);
}

void CPAboutUsManager::Initialize() {
  // Counts this launch and saves it at once, whether or not the page is ever opened. A stored 4
  // becomes 5 here, the value at which OnOpenModule asks for a review.
  sessionCountForRateUs = Preferences::GetInt(GAME_LAUNCH_COUNT_KEY) + 1;
  Preferences::SetInt(GAME_LAUNCH_COUNT_KEY, sessionCountForRateUs);
  cpAboutUsOrientationController = Get<CPAboutUsOrientationController>();
  canBeShow = true;
  RegisterCameraToCanvas();
  // Leaves cpAboutUsDataManager null in settings-only mode, which is why later methods test it
  // before use.
  if (CPModuleSettings::IsSettingPageOnly()) return;

  cpAboutUsDataManager = canvas->Get<CPAboutUsDataManager>();
  cpAboutUsDataManager->UpdateCommitID();
  // Defaults that serve until FillWhenClosed puts the backend's addresses in their place.
  privacyPolicyURL = CPWebServiceURLs::PrivacyPolicyURL();
  supportURL = CPWebServiceURLs::SupportURL();
  newsletterURL = CPWebServiceURLs::NewsletterURL();
  learnMoreAboutTumboURL = CPWebServiceURLs::HomePageURL();
}

void CPAboutUsManager::RegisterForOnLoadedBackendImagesLoaded() {
  // Drops earlier subscriptions first, so that calling this twice does not make each event arrive
  // twice.
  UnregisterForOnLoadedBackendImagesLoaded();
  CPDataManager& data = CPDataManager::Instance();
  data.OnAboutUsBackendImagesLoaded.Subscribe(this, &CPAboutUsManager::FillVisualizersWithCPData);
  // Touches only the warning signs and does not wait for the page to close, unlike the content
  // above.
  data.OnBackendDataReceivedNotification.Subscribe(this,
                                                   &CPAboutUsManager::HideWarningIconOnVersionInfoPopup);
}

void CPAboutUsManager::UnregisterForOnLoadedBackendImagesLoaded() {
  // Without a data manager there is nothing to unsubscribe from, and Instance() is not called.
  if (!CPDataManager::IsPresent()) return;
  CPDataManager::Instance().OnAboutUsBackendImagesLoaded.UnsubscribeAll(this);
  CPDataManager::Instance().OnBackendDataReceivedNotification.UnsubscribeAll(this);
}

void CPAboutUsManager::OnOpenModule() {
  CPModule::OnOpenModule();
  SetCameraDepth(kOpenDepth);
  KivoAnalytics::LogEvent(CPAnalyticsConsts::ParentsEnter);
  if (CPModuleSettings::IsSettingPageOnly()) {
    // However many fingers are down: without the window nothing could clear the on-screen flag.
    CPSettingsManager::ShowSettings();
  } else if (cpAboutUsOrientationController) {
    cpAboutUsOrientationController->SetActiveAboutUsPanel(true);
  }
  // Tests for equality, so only the fifth launch asks; the sixth and later ones never match. If
  // the page stays closed during the fifth launch, no request is made.
  if (sessionCountForRateUs == LAUNCHES_BEFORE_SHOW_RATE_US_REQUEST) {
    KivoRateUs::RequestNativeRateUsPopup();
    // Keeps a second opening in the same launch from asking again. The stored count is untouched,
    // so the next launch goes on from 5 to 6.
    sessionCountForRateUs = 0;
  }
}

void CPAboutUsManager::OnCloseModule() {
  CPModule::OnCloseModule();
  // Lowers the camera only if nothing is on screen any more. AboutUsButtonLogic therefore clears
  // the module's flag before it changes the state.
  if (!KivoBase::IsOnScreen()) SetCameraDepth(kClosedDepth);
  if (CPModuleSettings::IsSettingPageOnly()) return;
  if (cpAboutUsOrientationController) cpAboutUsOrientationController->SetActiveAboutUsPanel(false);
  CPLoader::SetIsModuleOnScreen(false);
}

void CPAboutUsManager::ChangeModuleState(CPAboutUsState state) {
  // Set before the hooks run, so that IsShowing already gives the new answer inside them. An
  // unchanged state is not filtered out: passing Open twice runs OnOpenModule twice.
  cpAboutUsState = state;
  if (IsShowing()) {
    OnOpenModule();
  } else {
    OnCloseModule();
  }
}

void CPAboutUsManager::HideWarningIconOnVersionInfoPopup() {
  if (cpAboutUsDataManager) cpAboutUsDataManager->HideWarningIconOnVersionInfoPopup();
}

// Has three outcomes. With nothing on screen it shows the gate, with this page showing it closes
// it, and with something else on screen it does nothing.
void CPAboutUsManager::AboutUsButtonLogic() {
  if (!CPHelper::SingleInputCheck()) return;
  if (!KivoBase::IsOnScreen()) {
    // Claims the screen while the gate is up. A passed gate keeps the claim for the page, and a
    // failed one gives it up in OnParentsLockFinished.
    CPLoader::SetIsModuleOnScreen(true);
    KivoParentsLockManager::Show([this](bool unlocked) { OnParentsLockFinished(unlocked); }, false, true,
                                 this);
    KivoAnalytics::LogEvent(CPAnalyticsConsts::ParentsTap);
  } else if (IsShowing()) {
    CPLoader::SetIsModuleOnScreen(false);
    ChangeModuleState(CPAboutUsState::Close);
  }
}

void CPAboutUsManager::OpenWebsitePrivacyPolicy() {
  OpenWebsite(privacyPolicyURL, CPAnalyticsConsts::ParentsPrivacyPolicyTap);
}

void CPAboutUsManager::OpenWebsiteSupport() { OpenWebsite(supportURL, CPAnalyticsConsts::ParentsSupportTap); }

void CPAboutUsManager::OpenWebsiteNewsletter() {
  OpenWebsite(newsletterURL, CPAnalyticsConsts::ParentsNewsletterTap);
}

void CPAboutUsManager::OpenWebsiteRateUs() {
  if (!CPHelper::SingleInputCheck()) return;
  KivoRateUs::ShowRateUsOrRequestReviewPopup(rateUsUrl);
  // The event tells apart devices with a native review from those without, so the two kinds of tap
  // can be counted separately.
  KivoAnalytics::LogEvent(CPHelper::HasNativeReview() ? CPAnalyticsConsts::ParentsRateUsTapNativeIOS
                                                      : CPAnalyticsConsts::ParentsRateUsTap);
}

void CPAboutUsManager::OpenWebsiteLearnMoreAboutMossberry() {
  // An empty address makes the tap do nothing: no input check is made and no event is logged.
  if (!learnMoreAboutTumboURL.empty())
    OpenWebsite(learnMoreAboutTumboURL, CPAnalyticsConsts::ParentsExpandTextTap);
}

void CPAboutUsManager::OpenInfoButtonPanel() {
  KivoAnalytics::LogEvent(CPAnalyticsConsts::ParentsGameInfoTap);
}

void CPAboutUsManager::OnSettingsButtonPressed() {
  if (CPHelper::SingleInputCheck()) CPSettingsManager::ShowSettings();
}

void CPAboutUsManager::Update() {
  const bool isInFront = IsShowing() && KivoBase::IsOnScreen() && !CPSettingsUIManager::Visible();
  // The order matters: the back press is taken only when this page is in front, and is otherwise
  // left for others. As the page is then showing, the button logic takes its closing branch.
  if (isInFront && CPHelper::TakeBackPress()) AboutUsButtonLogic();
}

void CPAboutUsManager::OnParentsLockFinished(bool unlocked) {
  if (unlocked) {
    ChangeModuleState(CPAboutUsState::Open);
  } else {
    CPLoader::SetIsModuleOnScreen(false);
  }
}

// Looks once a frame whether the page has closed, then fills it and swaps the addresses in the
// same step.
Routine CPAboutUsManager::FillWhenClosed() {
  if (!cpAboutUsDataManager) co_return;
  while (IsShowing()) co_await NextFrame();
  // Fetched after the wait, so that the fill uses the data as it is now and not as it was when the
  // routine began.
  const CPData* data = CPDataManager::Data();
  if (!data) co_return;

  cpAboutUsDataManager->FillUIWithCPData();
  const CPDataAboutUs& aboutUs = data->aboutUs;
  // An empty backend address falls back to the default. With the support address empty and the
  // privacy one set, only support keeps the default.
  privacyPolicyURL =
      aboutUs.privacyPolicy.url.empty() ? CPWebServiceURLs::PrivacyPolicyURL() : aboutUs.privacyPolicy.url;
  supportURL = aboutUs.support.url.empty() ? CPWebServiceURLs::SupportURL() : aboutUs.support.url;
  newsletterURL = aboutUs.newsletterBlock.urlNewsletter;
  // Has no fallback: an empty value here switches the learn-more tap off.
  learnMoreAboutTumboURL = aboutUs.learnMoreAboutBlock.learnMoreAboutUsURL;
  rateUsUrl = aboutUs.rateUsBlock.urlRateUs;
}

}  // namespace Kivo::CrossPromotion
