#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/web_view/web_file_cache.h"
#include "platform/web_view/web_view_message.h"

class WebPageLoad;
class WebPagePanel;

/// In screen pixels.
struct WebViewEdgeInsets {
  int top = 0, left = 0, bottom = 0, right = 0;
};

enum class WebViewOrientation { Portrait, Landscape };

/// A web page over the game, which takes every touch within its area. Add it to an active object of its own.
/// It starts hidden, and loads whether it is shown or not. No event is raised within a call to it, and a
/// handler may destroy it. README.md says what a page may use.
class WebView : public Component {
 public:
  static void Describe(Type<WebView>& type);

  WebView();
  ~WebView() override;

  /// Starts on an http or https address, in place of any load under way. It has no time limit.
  void Load(const std::string& url);
  /// Gives up the load under way without a word. What has arrived stays in view.
  void Stop();
  /// That of the page in view; empty before the first.
  std::string Url() const;

  /// At once, with no transition.
  void Show();
  void Hide();
  bool IsShown() const;

  bool CanGoBack() const { return !history.empty(); }
  void GoBack();
  /// Style sheets and pictures are fetched anew from now on.
  void CleanCache() { cache.Clear(); }

  /// A page and all its files have arrived, or the page has failed; for followed links too.
  Event<WebView&, bool /*success*/, const std::string& /*error*/> OnLoadComplete;
  /// A link of the scheme `WebViewMessage::kScheme` was tapped, or was the target of a meta refresh.
  Event<WebView&, const WebViewMessage&> OnReceivedMessage;
  /// Asked when Back is pressed with no page to go back to. Unless it says no, the view destroys itself.
  std::function<bool(WebView&)> shouldClose;
  /// Asked every frame. Without it the page covers the screen.
  std::function<WebViewEdgeInsets(WebViewOrientation)> insetsForOrientation;

  bool autoShowWhenLoadComplete = false;
  /// While shown, it takes the Back key. Whoever else asks for the key must leave it alone meanwhile.
  bool backButtonEnabled = true;
  /// Its place among the canvases: behind the parental gate and the pop-ups.
  int sortingOrder = 700;

 private:
  /// What a page does to the history when it comes into view.
  enum class Visit { Add, Replace, Return };

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void Place();
  void Open(const std::string& url, Visit visit);
  void Follow(const std::string& link, Visit visit);
  void StepComingPage();
  void StepCurrentPage();
  void StepRefresh();
  void Commit();
  void HandleLinkTap(const std::string& link);
  void HandleBackKey();

  WebFileCache cache;
  Ref<SceneObject> canvas;
  Ref<WebPagePanel> panel;
  /// The page in view, and the one that takes its place as soon as there is something to see of it.
  std::unique_ptr<WebPageLoad> current, coming;
  Visit comingVisit = Visit::Add;
  bool completionIsOwed = false;
  std::vector<std::string> history;
  /// When the page's meta refresh is due, in real time.
  std::optional<double> refreshTime;
  std::string refreshLink;
  int refreshesInARow = 0;
};
