#pragma once

#include <string>

#include "framework/crosspromotion/pages/cp_module.h"

namespace Kivo::CrossPromotion {

class CPAboutUsDataManager;
class CPAboutUsOrientationController;

enum class CPAboutUsState { Close = 1, Open = 2 };

/// The parents' page. It lies behind the gate, so its links open without another.
class CPAboutUsManager : public CPModule {
 public:
  static constexpr char GAME_LAUNCH_COUNT_KEY[] = "GameLaunchCount";
  static constexpr int LAUNCHES_BEFORE_SHOW_RATE_US_REQUEST = 5;

  static void Describe(Type<CPAboutUsManager>& type);

  void Initialize() override;
  /// Waits while the page is open: nothing changes under a parent's eyes.
  void FillVisualizersWithCPData() override { StartRoutine(FillWhenClosed()); }
  CPModuleType ModuleType() const override { return CPModuleType::CPAboutUs; }
  void RegisterForOnLoadedBackendImagesLoaded() override;
  void UnregisterForOnLoadedBackendImagesLoaded() override;
  void OnOpenModule() override;
  void OnCloseModule() override;

  /// The page's own state. `IsOpen` stays false, as the gate has covered the game before the page opens.
  bool IsShowing() const { return cpAboutUsState == CPAboutUsState::Open; }
  void ChangeModuleState(CPAboutUsState state);
  void HideWarningIconOnVersionInfoPopup();

  // For the page's buttons.
  /// Closes the open page, and otherwise shows the gate.
  void AboutUsButtonLogic();
  void OpenWebsitePrivacyPolicy();
  void OpenWebsiteSupport();
  void OpenWebsiteNewsletter();
  void OpenWebsiteRateUs();
  void OpenWebsiteLearnMoreAboutMossberry();
  void OpenInfoButtonPanel();
  void OnSettingsButtonPressed();

 private:
  void Update() override;

  void OnParentsLockFinished(bool unlocked);
  Routine FillWhenClosed();

  Ref<CPAboutUsDataManager> cpAboutUsDataManager;
  Ref<CPAboutUsOrientationController> cpAboutUsOrientationController;
  std::string privacyPolicyURL, supportURL, newsletterURL, rateUsUrl, learnMoreAboutTumboURL;
  int sessionCountForRateUs = 0;  // which launch this is; 0 once the review has been asked for
  CPAboutUsState cpAboutUsState = CPAboutUsState::Close;
};

}  // namespace Kivo::CrossPromotion
