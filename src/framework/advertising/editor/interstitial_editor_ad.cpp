/*
 * Runs a mock interstitial from PrepareForUse, which labels it and halts the game, to FinishOffAd,
 * which undoes the halt and reports the end. Closing and skipping share that ending and differ in
 * the reward flag.
 */
#include "framework/advertising/editor/interstitial_editor_ad.h"

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Kivo::Advertisement {

void InterstitialEditorAd::Describe(Type<InterstitialEditorAd>& type) {
  type.Field("sdkNameText", &InterstitialEditorAd::sdkNameText)
      .Field("bgImage", &InterstitialEditorAd::bgImage)
      .Field("rewardInterstitialColor", &InterstitialEditorAd::rewardInterstitialColor);
  type.Method("OnCloseButtonPressed", &InterstitialEditorAd::OnCloseButtonPressed)
      .Method("OnSkipButtonPressed", &InterstitialEditorAd::OnSkipButtonPressed);
}

void InterstitialEditorAd::PrepareForUse(const std::string& sdkName, InterstitialType type) {
  Object().KeepAcrossLoads();
  interstitialAdType = type;
  sdkNameText->text = fmt::format("{} {} Ad", sdkName, EnumName(type));
  // A normal ad keeps the colour that the image already has.
  if (type == InterstitialType::Reward) bgImage->color = rewardInterstitialColor;
  PauseApp();
}

void InterstitialEditorAd::OnCloseButtonPressed() {
  // Must precede FinishOffAd, whose listener receives this object and can ask CanGiveReward.
  canGiveReward = interstitialAdType == InterstitialType::Reward;
  FinishOffAd();
}

void InterstitialEditorAd::Update() {
  if (Input::TakeBackPress()) OnSkipButtonPressed();
}

void InterstitialEditorAd::FinishOffAd() {
  ResumeApp();
  Object().SetActive(false);
  Object().Destroy();
  // Comes last, so the listener runs with the game resumed and the ad inactive.
  KivoAdEventsHelper::InvokeAction(OnEditorAdFinish, *this);
}

}  // namespace Kivo::Advertisement
