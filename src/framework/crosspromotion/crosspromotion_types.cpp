/*
 * Registers the module's components under the names by which levels and templates refer to them.
 * Each string is a key into that content: when a class is renamed, its string has to stay as it
 * is, or the levels and templates that use it must change as well.
 */
#include "framework/crosspromotion/crosspromotion_types.h"

#include "engine/scene/component_types.h"
#include "framework/crosspromotion/aboutus/cp_about_us_data_manager.h"
#include "framework/crosspromotion/aboutus/cp_about_us_manager.h"
#include "framework/crosspromotion/aboutus/cp_about_us_social_media_button.h"
#include "framework/crosspromotion/cp_language.h"
#include "framework/crosspromotion/cp_manager.h"
#include "framework/crosspromotion/news/cp_news_data_manager.h"
#include "framework/crosspromotion/news/cp_news_manager.h"
#include "framework/crosspromotion/news/cp_news_web_view.h"
#include "framework/crosspromotion/pages/cp_orientation_controller.h"
#include "framework/crosspromotion/pages/cp_tweener_in_out.h"
#include "framework/crosspromotion/promo/cp_promo_data_manager.h"
#include "framework/crosspromotion/promo/cp_promo_manager.h"
#include "framework/crosspromotion/promo/cp_promo_web_view.h"
#include "framework/crosspromotion/settings/cp_settings_ui_manager.h"
#include "framework/crosspromotion/settings/cp_settings_ui_module.h"
#include "framework/crosspromotion/web/cp_web_view_loading_overlay.h"

using namespace Kivo::CrossPromotion;

// Has to run before CPLoader loads "CPMain", whose root is a CPManager, and so before the page
// levels too. A new component that a level names needs a line here. CPDataManager has none: its
// Instance() creates it in code through Scene::CreateLasting.
void RegisterCrossPromotionTypes() {
  ComponentTypes::Add<CPAboutUsDataManager>("CPAboutUsDataManager");
  ComponentTypes::Add<CPAboutUsManager>("CPAboutUsManager");
  ComponentTypes::Add<CPAboutUsOrientationController>("CPAboutUsOrientationController");
  ComponentTypes::Add<CPAboutUsSocialMediaButton>("CPAboutUsSocialMediaButton");
  ComponentTypes::Add<CPManager>("CPManager");
  ComponentTypes::Add<CPNewsDataManager>("CPNewsDataManager");
  ComponentTypes::Add<CPNewsManager>("CPNewsManager");
  ComponentTypes::Add<CPNewsWebView>("CPNewsWebView");
  ComponentTypes::Add<CPOrientationController>("CPOrientationController");
  ComponentTypes::Add<CPPromoDataManager>("CPPromoDataManager");
  ComponentTypes::Add<CPPromoManager>("CPPromoManager");
  ComponentTypes::Add<CPPromoWebView>("CPPromoWebView");
  ComponentTypes::Add<CPSettingsUIManager>("CPSettingsUIManager");
  ComponentTypes::Add<CPSettingsUIModule>("CPSettingsUIModule");
  ComponentTypes::Add<CPTweenerInOut>("CPTweenerInOut");
  ComponentTypes::Add<CPWebViewLoadingOverlay>("CPWebViewLoadingOverlay");
  // The text component for this module's levels; its GetModuleKey gives the same key under which
  // CPManager loads the texts.
  ComponentTypes::Add<KivoBaseLanguageTextSnippetCrossPromotion>("KivoBaseLanguageTextSnippetCrossPromotion");
}
