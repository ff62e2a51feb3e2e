/*
 * Loads a web page into a child WebView and shows it once it is ready and the user is waiting for
 * it. A click records the request and opens the loading overlay, and LoadWebsite starts the load
 * together with WatchLoad, which acts as its timeout. Either a successful load or the page's own
 * ready message leads to OnReadyToDisplay, which swaps the overlay for the page. Back steps
 * through the page's history first and then closes it, and Destroy is the one place where the
 * WebView is taken down.
 */
#include "framework/crosspromotion/web/cp_web_view.h"

#include "engine/scene/scene.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/crosspromotion/cp_language.h"
#include "framework/crosspromotion/cp_loader.h"
#include "framework/crosspromotion/web/cp_web_view_loading_overlay.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

constexpr char kTag[] = "CPWebView";
constexpr int kLoadTimeout = 10;  // seconds of real time
constexpr std::string_view kLinkMark = "Url=";

CPWebViewLoadingOverlay& LoadingOverlay() { return CPWebViewLoadingOverlay::Instance(); }

// The whole message must match, so "home" with arguments attached does not count.
bool IsPlainly(const WebViewMessage& message, std::string_view path) {
  return message.rawMessage == fmt::format("{}://{}", WebViewMessage::kScheme, path);
}

void ShowConnectionMessage() {
  KivoGenericMessagePopUp::Show(
      Localized("We had an issue connecting to the internet, please check your connection and try again."),
      Localized("OK"));
}

}  // namespace

void CPWebView::Describe(Type<CPWebView>& type) {
  type.State("urlAddress", &CPWebView::urlAddress)
      .State("webViewRunning", &CPWebView::webViewRunning)
      .State("websiteIsLoaded", &CPWebView::websiteIsLoaded)
      .Method("OnButtonClicked", &CPWebView::OnButtonClicked);
}

void CPWebView::ShowWebView() {
  // A page loaded earlier appears at once, without the overlay, and the request is thereby met.
  if (webViewObject && websiteIsLoaded) {
    webViewRunning = true;
    onClickOpenRequested = false;
    webViewObject->Show();
  } else {
    LoadingOverlay().ShowLoading();
    // Loaded without showing itself, because OnReadyToDisplay decides whether the user still
    // waits. If a load is already under way, this call changes nothing and only the overlay comes
    // up.
    if (!urlAddress.empty()) LoadWebsite(false);
  }
  KivoGameSettingsController::MuteAll(false);
}

void CPWebView::HideWebView() {
  if (!webViewObject || !websiteIsLoaded) return;
  webViewRunning = false;
  // The request stays pending while the page is aside, so a link that fails meanwhile still brings
  // the connection message.
  onClickOpenRequested = true;
  webViewObject->Hide();
}

void CPWebView::OnMessageReceived(WebView& view, const WebViewMessage& message) {
  if (IsPlainly(message, "home")) OnBackAction(view);
  if (IsPlainly(message, "onWebViewReadyToDisplay")) OnReadyToDisplay();
}

void CPWebView::OnButtonClicked() {
  CPLoader::SetIsModuleOnScreen(true);
  // Must precede ShowWebView, which clears the request when it can show a loaded page at once. In
  // the other order it would stay pending.
  onClickOpenRequested = true;
  ShowWebView();
}

void CPWebView::LoadWebsite(bool autoShow) {
  if (webViewObject) return;
  WebView& view = Scene::Create("WebView", &Object()).Add<WebView>();
  webViewObject = &view;
  view.autoShowWhenLoadComplete = autoShow;
  view.OnLoadComplete.Subscribe(this, &CPWebView::OnLoadComplete);
  view.OnReceivedMessage.Subscribe(this, &CPWebView::OnMessageReceived);
  // The answer is always false because closing is done here: OnBackAction goes back in the history
  // or destroys the view itself.
  view.shouldClose = [this](const WebView& asking) {
    OnBackAction(asking);
    return false;
  };
  view.insetsForOrientation = [this](WebViewOrientation orientation) {
    return orientation == WebViewOrientation::Portrait ? SetWebViewEdgeInsetsPortrait()
                                                       : SetWebViewEdgeInsetsLandScape();
  };
  view.Load(urlAddress);
  StartRoutine(WatchLoad());
}

void CPWebView::OnWebViewCloseRequested() {
  KivoGameSettingsController::UnMuteAll(false);
  // Closed without the callback, since the close is already under way and listeners need not start
  // another.
  LoadingOverlay().CloseLoadingOverlay(false);
  // Has to come before Destroy, which gives up the reference.
  if (webViewObject) webViewObject->CleanCache();
  Destroy();
}

void CPWebView::Destroy() {
  webViewRunning = false;
  if (!webViewObject) return;
  // Ends WatchLoad as well, which could otherwise time out later and take down a newer page.
  StopAllRoutines();
  // The member is emptied first, so a nested call to Destroy finds nothing to do and LoadWebsite
  // can create a new view right away.
  WebView& view = *std::exchange(webViewObject, nullptr);
  // With the handlers gone, a late result from the old page cannot reach this component.
  view.OnLoadComplete.Clear();
  view.OnReceivedMessage.Clear();
  view.Stop();
  view.Hide();
  view.Object().Destroy();
}

std::optional<CPWebView::Parameters> CPWebView::ArgumentsOf(const WebViewMessage& message,
                                                            std::initializer_list<const char*> names) {
  Parameters parameters;
  for (const char* name : names) {
    const auto found = message.args.find(name);
    // All or nothing: asked for two names of which the message has one, the result is empty rather
    // than a shorter list.
    if (found == message.args.end()) return std::nullopt;
    parameters.emplace_back(*found);
  }
  return parameters;
}

std::optional<std::string> CPWebView::LinkTarget(const GateArguments* arguments, const std::string& key) {
  if (!arguments || !arguments->contains(key)) return std::nullopt;
  // The cast throws unless the value is a std::string, which is what ShowParentsLock stores.
  const auto& text = std::any_cast<const std::string&>(arguments->at(key));
  const std::size_t mark = text.find(kLinkMark);
  if (mark == std::string::npos) return std::nullopt;
  const std::string rest = text.substr(mark + kLinkMark.size());
  // Cuts at a second mark if there is one: "open?Url=abcUrl=def" gives "abc". Without one, find
  // returns npos and the whole rest is kept.
  return rest.substr(0, rest.find(kLinkMark));
}

void CPWebView::ShowParentsLock(const std::string& key, std::string rawMessage) {
  // First, because a gate that the build has removed answers within the call.
  HideWebView();
  // The message travels with the gate and comes back in its arguments, so no pending link has to
  // be kept here.
  KivoParentsLockManager::Show(
      [this](bool, const GateArguments* arguments) { OnParentsLockFinished(arguments); }, false, false,
      {{key, std::move(rawMessage)}}, this);
}

void CPWebView::OnApplicationPause(bool paused) {
  if (paused && webViewRunning) {
    webViewWasRunning = true;
    // webViewRunning stays true during the pause; only webViewWasRunning tells the resume to show
    // the page again.
    webViewObject->Hide();
  } else if (!paused && std::exchange(webViewWasRunning, false) && webViewObject) {
    webViewObject->Show();
  }
}

Routine CPWebView::WatchLoad() {
  // In steps, so that a long pause of the app costs the page one second at most.
  for (int second = 0; second < kLoadTimeout; ++second) co_await WaitRealSeconds(1);
  if (!webViewObject) co_return;

  KivoLogger::Log(kTag, fmt::format(" Website loading timeout after {} seconds.", kLoadTimeout));
  // This also stops the component's routines, so the rest must do without another wait.
  // LoadWebsite needs the old view gone, or it would return at once.
  Destroy();
  // Counting from 0, the first two timeouts raise the count to 1 and 2 and load again; the third
  // gives up.
  if (loadAttempts < kMaxLoadAttempts) {
    ++loadAttempts;
    LoadWebsite(false);
    KivoLogger::Log(kTag, fmt::format(" Website reload attempt: {}", loadAttempts));
    co_return;
  }
  loadAttempts = 0;
  KivoLogger::Log(kTag,
                  fmt::format(" CrossPromotion: WebView wasn't able to load correctly after {} attempts",
                              kMaxLoadAttempts + 1));
  if (LoadingOverlay().IsVisible() && std::exchange(onClickOpenRequested, false)) ShowConnectionMessage();
}

void CPWebView::OnLoadComplete(WebView& /*view*/, bool success, const std::string& error) {
  if (success) return OnReadyToDisplay();

  KivoLogger::Log(kTag, fmt::format(" Something wrong in webview {1} loading: {0}. ", error, urlAddress));
  // A link may fail while its page is in view. The overlay then offers the way out.
  if (webViewRunning) LoadingOverlay().ShowLoading();
  // The exchange stands first so that the request is cleared even while the page is running.
  // Destroy comes after this line because it resets webViewRunning. A reported failure is not
  // retried; only a timeout is.
  if (std::exchange(onClickOpenRequested, false) || webViewRunning) ShowConnectionMessage();
  Destroy();
}

void CPWebView::OnReadyToDisplay() {
  // Without this, WatchLoad would destroy the finished page when its time ran out.
  StopAllRoutines();
  websiteIsLoaded = true;
  // A page nobody waits for stays hidden until ShowWebView. This also stops a second ready signal,
  // since the first has hidden the overlay.
  if (!onClickOpenRequested || !LoadingOverlay().IsVisible()) return;
  webViewObject->Show();
  webViewRunning = true;
  LoadingOverlay().HideLoading();
}

void CPWebView::OnBackAction(const WebView& view) {
  if (KivoParentsLockManager::IsActiveAndVisible() || &view != webViewObject.Get() || !webViewRunning) return;
  if (view.CanGoBack()) return webViewObject->GoBack();
  // The view may be gone after this, so `view` must not be used below. Listeners are told last and
  // find the page already closed.
  OnWebViewCloseRequested();
  OnWebViewClose.Raise();
}

}  // namespace Kivo::CrossPromotion
