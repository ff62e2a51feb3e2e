/*
 * Declares the news page's web view, which supplies the address, handles the page's messages and
 * receives the parents' lock's answer.
 */
#pragma once

#include "framework/crosspromotion/web/cp_web_view.h"

namespace Kivo::CrossPromotion {

class CPNewsWebView : public CPWebView {
 public:
  std::string SetURLAdresssforWebView() const override;
  void OnMessageReceived(WebView& view, const WebViewMessage& message) override;

 private:
  void OnParentsLockFinished(const GateArguments* arguments) override;
};

}  // namespace Kivo::CrossPromotion
