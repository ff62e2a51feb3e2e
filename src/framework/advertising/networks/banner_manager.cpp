/*
 * Puts up a placeholder banner in the editor and takes it down again, keeping one reference
 * between the two calls.
 */
#include "framework/advertising/networks/banner_manager.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/scene/template.h"
#include "framework/advertising/editor/banner_editor_ad.h"
#include "framework/advertising/settings/kivo_advertisement_settings.h"

namespace Kivo::Advertisement {

bool BannerManager::ShowBannerForEditor() {
  if (!Application::isEditor) return false;
  bannerEditorAd =
      Resources::Require<Template>(kEditorBannerAdObjectName)->Instantiate().Get<BannerEditorAd>();
  bannerEditorAd->ShowBanner(
      NameOf(adSDKType), KivoAdvertisementSettings::RuntimeData().GeneralAdsConfiguration.ShowBannersOnTop());
  return true;
}

bool BannerManager::HideEditorBanner() {
  // The reference is cleared before hiding, so a second call finds nothing and gives false, as
  // does a call outside an editor.
  BannerEditorAd* placeholder = std::exchange(bannerEditorAd, nullptr);
  if (placeholder) placeholder->HideBanner();
  return placeholder != nullptr;
}

}  // namespace Kivo::Advertisement
