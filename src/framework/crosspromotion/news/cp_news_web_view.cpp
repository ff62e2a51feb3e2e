/*
 * Gives the news page its address and acts on the taps that the page reports. A video tap is only
 * logged, while a link tap also raises the parents' lock. The lock's answer arrives in
 * OnParentsLockFinished, which opens the link.
 */
#include "framework/crosspromotion/news/cp_news_web_view.h"

#include "framework/crosspromotion/cp_analytics_consts.h"
#include "framework/crosspromotion/data/cp_data_manager.h"
#include "platform/url_opener.h"

namespace Kivo::CrossPromotion {

using namespace Base;
using namespace CPAnalyticsConsts;

namespace {

constexpr char kLinkKey[] = "url";

}  // namespace

std::string CPNewsWebView::SetURLAdresssforWebView() const {
  const CPData* data = CPDataManager::Data();
  return data ? data->newsPage.newsPageURL : "";
}

void CPNewsWebView::OnMessageReceived(WebView& view, const WebViewMessage& message) {
  CPWebView::OnMessageReceived(view, message);
  if (message.path == WebViewNewsPageVideoTap) {
    if (const auto tile = ArgumentsOf(message, {WebViewTileID})) KivoAnalytics::LogEvent(NewsVideoTap, *tile);
  } else if (message.path == WebViewNewsPageLinkTap) {
    // The gate goes up before the logging, so both events below count taps, whatever the gate's
    // answer.
    ShowParentsLock(kLinkKey, message.rawMessage);
    if (const auto tile = ArgumentsOf(message, {WebViewTileID})) KivoAnalytics::LogEvent(NewsLinkTap, *tile);
    // The secondary event also needs the page name; a message with only the tile logs just the
    // first event.
    if (ArgumentsOf(message, {WebViewTileID, WebViewPageName})) {
      KivoAnalytics::LogSecondaryEvent(SecondaryNewsLinkTap,
                                       {{SecondaryPageName, message.args.at(WebViewPageName)},
                                        {SecondaryTileId, message.args.at(WebViewTileID)}});
    }
  }
}

void CPNewsWebView::OnParentsLockFinished(const GateArguments* arguments) {
  // The page comes back even when the gate passes no arguments, in which case no link is opened.
  ShowWebView();
  if (!arguments) return;
  KivoParentsLockManager::ForceClose();
  if (const auto link = LinkTarget(arguments, kLinkKey)) UrlOpener::Open(*link);
}

}  // namespace Kivo::CrossPromotion
