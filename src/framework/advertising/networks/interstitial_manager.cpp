/*
 * Runs the editor placeholder for an interstitial and turns its end into the reward and finish
 * reports.
 */
#include "framework/advertising/networks/interstitial_manager.h"

#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "framework/advertising/editor/interstitial_editor_ad.h"

namespace Kivo::Advertisement {

void InterstitialManager::Dispose() {
  if (!editorAd) return;
  // Cut off first, so that closing the placeholder here reports neither a reward nor an end.
  editorAd->OnEditorAdFinish = nullptr;
  editorAd->OnSkipButtonPressed();
}

bool InterstitialManager::ShowInterstitialForEditor(InterstitialType type) {
  if (!Application::isEditor) return false;
  editorAd = Resources::Require<Template>(kEditorInterstitialAdObjectName)
                 ->Instantiate()
                 .Get<InterstitialEditorAd>();
  editorAd->PrepareForUse(NameOf(adSDKType), type);
  editorAd->OnEditorAdFinish = std::bind_front(&InterstitialManager::OnEditorAdFinished, this);
  return true;
}

void InterstitialManager::OnEditorAdFinished(InterstitialEditorAd& finished) {
  finished.OnEditorAdFinish = nullptr;
  // Cleared before the reports, so a listener that disposes the manager from one of them finds no
  // placeholder to close again.
  editorAd = nullptr;
  if (finished.CanGiveReward()) SendInterstitialHasRewardEvent();
  SendAdFinishedEvent();
}

}  // namespace Kivo::Advertisement
