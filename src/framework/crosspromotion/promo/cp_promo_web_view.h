#pragma once

#include <boost/describe/enum.hpp>

#include "framework/crosspromotion/web/cp_web_view.h"

namespace Kivo::CrossPromotion {

class CPPromoWebView : public CPWebView {
 public:
  enum class UrlType { None, Regular, RateUs };
  BOOST_DESCRIBE_NESTED_ENUM(UrlType, None, Regular, RateUs)

  static constexpr std::string_view IDFAParameter = "&idfa=";
  static constexpr std::string_view IDFAInputValue = "input_value";
  static constexpr std::string_view IDFANone = "none";
  static constexpr std::string_view IDFAUrlPlaceholder = "&idfa=input_value";

  /// Fills in the placeholder of a text that ends with it: with the advertising identifier where that may
  /// be used, and otherwise with "none".
  static std::string TryToAppendIDFA(const std::string& url);

  std::string SetURLAdresssforWebView() const override;
  void OnMessageReceived(WebView& view, const WebViewMessage& message) override;
  void OnTryAccessToParentsLockedURL(WebView& view, UrlType type, const std::string& rawMessage);

 private:
  static void LogTileTap(const WebViewMessage& message, std::string_view event, bool featured,
                         bool isPurchase);

  void OnParentsLockFinished(const GateArguments* arguments) override;
};

}  // namespace Kivo::CrossPromotion
