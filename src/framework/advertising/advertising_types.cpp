/*
 * Registers the advertising components under their level names, starting with those of the sample
 * ads. As with other registered types, the string is what identifies a component, so it has to
 * stay the same when a class is renamed.
 */
#include "framework/advertising/advertising_types.h"

#include "engine/scene/component_types.h"
#include "framework/advertising/editor/banner_editor_ad.h"
#include "framework/advertising/editor/interstitial_editor_ad.h"
#include "framework/advertising/example/kivo_advertisement_example.h"
#include "framework/advertising/networks/super_awesome_interstitial_manager.h"
#include "platform/ads/sample_ad_types.h"

using namespace Kivo::Advertisement;

void RegisterAdvertisingTypes() {
  RegisterSampleAdTypes();
  ComponentTypes::Add<BannerEditorAd>("BannerEditorAd");
  ComponentTypes::Add<InterstitialEditorAd>("InterstitialEditorAd");
  ComponentTypes::Add<KivoAdvertisementExample>("KivoAdvertisementExample");
  ComponentTypes::Add<SuperAwesomeManagerLoader>("SuperAwesomeManagerLoader");
}
