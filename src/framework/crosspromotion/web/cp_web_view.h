#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "framework/base/analytics/kivo_analytics.h"
#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "platform/web_view/web_view.h"

namespace Kivo::CrossPromotion {

/// A web page of the maker's over the muted game. It loads behind the loading overlay, with three attempts
/// for a server that does not answer.
class CPWebView : public Component {
 public:
  static void Describe(Type<CPWebView>& type);

  /// The user has closed the page from within.
  Event<> OnWebViewClose;

  /// The page's address in the present data.
  virtual std::string SetURLAdresssforWebView() const = 0;
  /// Takes that address for the next load.
  virtual void Initialize() { urlAddress = SetURLAdresssforWebView(); }
  /// Loads the page first when that is needed. With no address only the overlay shows.
  virtual void ShowWebView();
  /// Puts a loaded page aside without closing it.
  virtual void HideWebView();
  virtual void OnMessageReceived(WebView& view, const WebViewMessage& message);
  virtual WebViewEdgeInsets SetWebViewEdgeInsetsLandScape() const { return {}; }
  virtual WebViewEdgeInsets SetWebViewEdgeInsetsPortrait() const { return {}; }

  bool WebViewRunning() const { return webViewRunning; }
  bool WebsiteIsLoaded() const { return websiteIsLoaded; }

  /// The user asks to see the page.
  void OnButtonClicked();
  /// Does nothing while a load is under way or done.
  void LoadWebsite(bool autoShow);
  void OnWebViewCloseRequested();
  /// Destroys the web view, not this component.
  void Destroy();

 protected:
  using Parameters = Base::KivoAnalytics::Parameters;
  using GateArguments = Base::KivoParentsLockManager::CustomArguments;

  /// The named arguments in order, or none when the message lacks one of them.
  static std::optional<Parameters> ArgumentsOf(const WebViewMessage& message,
                                               std::initializer_list<const char*> names);
  /// The address that follows "Url=" in the message that the gate was given under `key`.
  static std::optional<std::string> LinkTarget(const GateArguments* arguments, const std::string& key);

  /// Puts the page aside for the gate, which gets `rawMessage` under `key`.
  void ShowParentsLock(const std::string& key, std::string rawMessage);
  /// `arguments` is null unless the gate was passed.
  virtual void OnParentsLockFinished(const GateArguments* arguments) = 0;

 private:
  static constexpr int kMaxLoadAttempts = 2;  // after the first

  void OnApplicationPause(bool paused) override;

  Routine WatchLoad();
  void OnLoadComplete(WebView& view, bool success, const std::string& error);
  void OnReadyToDisplay();
  void OnBackAction(const WebView& view);

  std::string urlAddress;
  Ref<WebView> webViewObject;
  bool webViewRunning = false;
  bool webViewWasRunning = false;  // when the app was paused
  bool websiteIsLoaded = false;
  bool onClickOpenRequested = false;  // the user waits to see the page
  int loadAttempts = 0;
};

}  // namespace Kivo::CrossPromotion
