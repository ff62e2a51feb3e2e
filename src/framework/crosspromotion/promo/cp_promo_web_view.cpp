/*
 * Serves the catalogue page and acts on its taps. Buy, newsletter and rating taps raise the
 * parents' lock with the link stored under a key that names its kind; video taps are only logged.
 * When the lock finishes, OnParentsLockFinished looks the link up by those keys, follows it, and
 * brings the page back.
 */
#include "framework/crosspromotion/promo/cp_promo_web_view.h"

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/io/url.h"
#include "framework/base/kivo_base.h"
#include "framework/base/rateus/kivo_rate_us.h"
#include "framework/crosspromotion/cp_analytics_consts.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "framework/crosspromotion/pages/cp_helper.h"
#include "platform/url_opener.h"

namespace Kivo::CrossPromotion {

using namespace Base;
using namespace CPAnalyticsConsts;

namespace {

std::string KeyOf(CPPromoWebView::UrlType type) { return std::string(EnumName(type)); }

}  // namespace

std::string CPPromoWebView::TryToAppendIDFA(const std::string& url) {
  // A placeholder that stands only in the middle leaves the text unchanged.
  if (!ToLower(url).ends_with(IDFAUrlPlaceholder)) return url;
  const DeviceInformationData& device = KivoBase::Instance().RuntimeCoreData().deviceInformationData;
  const std::string_view identifier =
      device.advertisingIdentifierEnabled ? device.advertisingIdentifier : IDFANone;
  // The placeholder includes the parameter's name, so the name is written back in front of the
  // escaped value. Where the identifier may not be used, "app?x=1&idfa=input_value" becomes
  // "app?x=1&idfa=none".
  return ReplaceAll(url, IDFAUrlPlaceholder, fmt::format("{}{}", IDFAParameter, Url::Escape(identifier)));
}

std::string CPPromoWebView::SetURLAdresssforWebView() const {
  const CPData* data = CPDataManager::Data();
  return data ? data->promoPage.promoPageUrl : "";
}

void CPPromoWebView::OnMessageReceived(WebView& view, const WebViewMessage& message) {
  CPWebView::OnMessageReceived(view, message);
  const std::string& path = message.path;
  if (path == WebViewPromoFeatureBuyTap || path == WebViewPromoNormalBuyTap) {
    const bool featured = path == WebViewPromoFeatureBuyTap;
    // The gate is raised before the logging, so the events count taps and not links that were
    // opened.
    OnTryAccessToParentsLockedURL(view, UrlType::Regular, message.rawMessage);
    LogTileTap(message, featured ? PromoFeatureBuyTap : PromoNormalBuyTap, featured, true);
  } else if (path == WebViewPromoFeatureVideoTap || path == WebViewPromoNormalVideoTap) {
    const bool featured = path == WebViewPromoFeatureVideoTap;
    LogTileTap(message, featured ? PromoFeatureVideoTap : PromoNormalVideoTap, featured, false);
  } else if (path == WebViewPromoNewsletterTap) {
    OnTryAccessToParentsLockedURL(view, UrlType::Regular, message.rawMessage);
    KivoAnalytics::LogEvent(PromoNewsletterTap);
  } else if (path == WebViewPromoRateMeTap) {
    OnTryAccessToParentsLockedURL(view, UrlType::RateUs, message.rawMessage);
    // The event's name tells the system's own prompt apart from the other way of asking for a
    // rating.
    KivoAnalytics::LogEvent(CPHelper::HasNativeReview() ? PromoRateUsTapNativeIOS : PromoRateUsTap);
  }
}

void CPPromoWebView::OnTryAccessToParentsLockedURL(WebView& /*view*/, UrlType type,
                                                   const std::string& rawMessage) {
  // The key is the enumerator's name, "Regular" or "RateUs", and has to match what
  // OnParentsLockFinished looks for.
  ShowParentsLock(KeyOf(type), TryToAppendIDFA(rawMessage));
}

void CPPromoWebView::LogTileTap(const WebViewMessage& message, std::string_view event, bool featured,
                                bool isPurchase) {
  const auto parameters =
      featured ? ArgumentsOf(message, {WebViewBundleIdentifier, WebViewSliderID})
               : ArgumentsOf(message, {WebViewBundleIdentifier, WebViewTileID, WebViewCategoryID});
  // Without the arguments neither event is logged, and the at() calls below are not reached.
  if (!parameters) return;
  KivoAnalytics::LogEvent(event, *parameters);
  // Video taps pass false and end here, with the first event only.
  if (!isPurchase) return;
  KivoAnalytics::LogSecondaryEvent(
      SecondaryPromoGameTap,
      {{SecondaryFeatured, featured ? SecondaryTrue : SecondaryFalse},
       {SecondaryGameId, message.args.at(WebViewBundleIdentifier)},
       {SecondaryTileId, message.args.at(featured ? WebViewSliderID : WebViewTileID)}});
}

void CPPromoWebView::OnParentsLockFinished(const GateArguments* arguments) {
  // The link was stored under one of the two keys, so the lookup that finds it decides between
  // opening it and asking for a rating.
  if (const auto link = LinkTarget(arguments, KeyOf(UrlType::Regular))) UrlOpener::Open(*link);
  if (const auto link = LinkTarget(arguments, KeyOf(UrlType::RateUs)))
    KivoRateUs::ShowRateUsOrRequestReviewPopup(*link);
  ShowWebView();
  KivoParentsLockManager::ForceClose(true);
}

}  // namespace Kivo::CrossPromotion
