/*
 * Drives a page view by polling. Each frame, Update places the panel, steps the load that is
 * coming, steps the page in view, and then checks for a due meta refresh and the Back key. Open
 * puts a load into `coming`, and Commit moves it to `current` once it has something to show, so
 * the old page stays in view until then. The Visit given to Open waits in `comingVisit` to tell
 * Commit how to change the history.
 */
#include "platform/web_view/web_view.h"

#include <utility>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "platform/web_view/web_page_load.h"
#include "platform/web_view/web_page_panel.h"

namespace {

constexpr std::size_t kMaxHistory = 50;
constexpr int kMaxRefreshesInARow = 8;

}  // namespace

void WebView::Describe(Type<WebView>& type) {
  type.State("url", &WebView::Url).State("shown", &WebView::IsShown);
}

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::Load(const std::string& url) {
  // Reset by each user or caller action, so that the limit counts only refreshes that follow one
  // another unattended.
  refreshesInARow = 0;
  Open(url, Visit::Add);
}

// Open calls this too, so a page that is replaced while still fetching never reports completion,
// and its pending refresh cannot displace the new load.
void WebView::Stop() {
  coming.reset();
  if (current) current->StopFetching();
  completionIsOwed = false;
  refreshTime.reset();
}

std::string WebView::Url() const { return current ? current->Url() : ""; }

void WebView::Show() {
  if (canvas) canvas->SetActive(true);
}

void WebView::Hide() {
  if (canvas) canvas->SetActive(false);
}

bool WebView::IsShown() const { return canvas && canvas->IsActive(); }

void WebView::GoBack() {
  refreshesInARow = 0;
  // The address stays in the history until Commit removes it, so a return that fails loses
  // nothing.
  if (CanGoBack()) Open(history.back(), Visit::Return);
}

void WebView::Awake() {
  canvas = &Scene::Create("WebViewCanvas", &Object());
  canvas->Add<Canvas>();
  panel = &WebPagePanel::Create(*canvas);
  panel->OnLinkTap.Subscribe(this, &WebView::HandleLinkTap);
  Hide();
}

void WebView::Update() {
  // Becomes null when a handler destroys the view, which ends the remaining steps before they
  // touch a member.
  const Ref<WebView> alive = this;
  for (const auto step : {&WebView::Place, &WebView::StepComingPage, &WebView::StepCurrentPage,
                          &WebView::StepRefresh, &WebView::HandleBackKey}) {
    if (alive) (this->*step)();
  }
}

void WebView::OnDestroy() {
  if (canvas) canvas->Destroy();
}

void WebView::Place() {
  canvas->Get<Canvas>()->sortingOrder = sortingOrder;
  const auto orientation =
      Screen::Aspect() > 1 ? WebViewOrientation::Landscape : WebViewOrientation::Portrait;
  const WebViewEdgeInsets insets =
      insetsForOrientation ? insetsForOrientation(orientation) : WebViewEdgeInsets{};
  panel->SetMargins(Vec2(insets.left, insets.bottom), Vec2(insets.right, insets.top));
}

void WebView::Open(const std::string& url, Visit visit) {
  Stop();
  coming = std::make_unique<WebPageLoad>(url, cache);
  comingVisit = visit;
}

// Only the last branch opens a page; a message or a "#place" link adds nothing to the history.
void WebView::Follow(const std::string& link, Visit visit) {
  if (const auto message = WebViewMessage::Parse(link)) {
    OnReceivedMessage.Raise(*this, *message);
  } else if (link.starts_with('#')) {
    panel->ScrollTo(link.substr(1));
  } else {
    Open(link, visit);
  }
}

void WebView::StepComingPage() {
  if (!coming) return;
  coming->Step(panel->Viewport());
  if (coming->HasNewPage()) {
    Commit();
  } else if (const std::string error = coming->Error(); !error.empty()) {
    // Cleared before the event, so that a handler can call Load without its new load being
    // discarded here.
    coming.reset();
    OnLoadComplete.Raise(*this, false, error);
  }
}

void WebView::Commit() {
  // With history A, B and page C in view, going back opens B and leaves just A; C is not recorded.
  // These lines must run before `current` is replaced, as Url() reads it.
  if (comingVisit == Visit::Return) history.pop_back();
  if (comingVisit == Visit::Add && current && Url() != coming->Url()) history.push_back(Url());
  if (history.size() > kMaxHistory) history.erase(history.begin());

  current = std::move(coming);
  completionIsOwed = true;
  WebPage page = current->TakePage();
  refreshLink = page.refreshLink;
  if (!refreshLink.empty()) refreshTime = Time::RealNow() + page.refreshSeconds;
  panel->SetPage(std::move(page));
  panel->ScrollTo("");
}

void WebView::StepCurrentPage() {
  if (!current) return;
  current->Step(panel->Viewport());
  if (current->HasNewPage()) panel->SetPage(current->TakePage());
  // The debt is cleared only once the page is at rest, so completion is raised once for each
  // committed page.
  if (!current->IsAtRest() || !std::exchange(completionIsOwed, false)) return;

  const std::string error = current->Error();
  if (autoShowWhenLoadComplete && error.empty()) Show();
  OnLoadComplete.Raise(*this, error.empty(), error);
}

void WebView::StepRefresh() {
  if (!refreshTime || !Time::Reached(Time::RealNow(), *refreshTime)) return;
  refreshTime.reset();
  // The ninth refresh in a row is dropped.
  if (++refreshesInARow <= kMaxRefreshesInARow) Follow(std::exchange(refreshLink, {}), Visit::Replace);
}

void WebView::HandleLinkTap(const std::string& link) {
  refreshesInARow = 0;
  Follow(link, Visit::Add);
}

void WebView::HandleBackKey() {
  // The press is asked for last, so a hidden or disabled view does not take it.
  if (!backButtonEnabled || !IsShown() || !Input::TakeBackPress()) return;
  if (CanGoBack()) {
    GoBack();
  } else if (const auto ask = shouldClose; !ask || ask(*this)) {  // a copy, as the answerer may clear it
    Destroy();
  }
}
