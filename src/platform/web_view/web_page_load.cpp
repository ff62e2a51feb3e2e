/*
 * Drives a page from its address to a finished layout, a little in each `Step`. The HTML comes
 * first; then layout runs name the files they want, `Want` finds them in the cache or queues them,
 * and `Keep` puts the results into the source and marks it stale, which brings on another run. An
 * address that cannot be had is kept as an empty file, so that the next run does without it. The
 * load rests when nothing is stale, queued, requested or running.
 */
#include "platform/web_view/web_page_load.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kMaxRequests = 4;
constexpr std::size_t kMaxBytesOfOneFile = 4 << 20;
constexpr std::size_t kMaxBytesOfAllFiles = 24 << 20;

// Goes by the bytes received so far, so a file that is too long is given up while still arriving.
bool IsTooLong(const HttpRequest& request) { return request.BytesReceived() > kMaxBytesOfOneFile; }

WebFile NoFile() { return std::make_shared<std::string>(); }

}  // namespace

WebPageLoad::WebPageLoad(const std::string& url, WebFileCache& cache)
    : cache(cache), source{.url = url}, htmlRequest(std::in_place, url) {}

void WebPageLoad::Step(const WebViewport& viewport) {
  if (std::exchange(source.viewport, viewport) != viewport) stale = true;
  if (htmlRequest) StepHtml();
  if (!source.html || !error.empty()) return;
  StepFiles();
  StepTypesetting();
}

void WebPageLoad::StopFetching() {
  queue.clear();
  requests.clear();
  // Sheets still awaited are kept as empty, or no further typesetting would start. Pictures are
  // simply dropped, and as they stay in `wanted` they are not queued again.
  for (const std::string& url : std::exchange(awaitedSheets, {})) Keep(url, NoFile());
}

bool WebPageLoad::IsAtRest() const {
  return !error.empty() || (!stale && !typesetting && queue.empty() && requests.empty());
}

// Requires `HasNewPage`.
WebPage WebPageLoad::TakePage() { return *std::exchange(page, std::nullopt); }

void WebPageLoad::StepHtml() {
  const bool done = htmlRequest->IsDone();
  const bool tooLong = IsTooLong(*htmlRequest);
  if (!done && !tooLong) return;
  error = tooLong ? "the page is too long" : htmlRequest->Error();
  if (error.empty()) {
    // The address after redirects is the one that relative references start from.
    source.url = htmlRequest->FinalUrl();
    source.html = std::make_shared<std::string>(htmlRequest->TakeBytes());
  }
  htmlRequest.reset();
}

void WebPageLoad::StepFiles() {
  const auto ended = std::ranges::find_if(
      requests, [](const HttpRequest& request) { return request.IsDone() || IsTooLong(request); });
  // Takes in at most one ended request a step; others wait for the next.
  if (ended != requests.end()) {
    const bool usable = !IsTooLong(*ended) && ended->Error().empty();
    const WebFile file = usable ? std::make_shared<std::string>(ended->TakeBytes()) : NoFile();
    // Failures stay out of the cache, so that another load can try again.
    if (usable) cache.Add(ended->Url(), file);
    Keep(ended->Url(), file);
    requests.erase(ended);
  }
  if (fileBytes >= kMaxBytesOfAllFiles) StopFetching();
  for (; !queue.empty() && requests.size() < kMaxRequests; queue.pop_front()) {
    requests.emplace_back(queue.front());
  }
}

void WebPageLoad::StepTypesetting() {
  if (typesetting && typesetting->IsDone()) {
    error = typesetting->Error();
    WebPage made = typesetting->TakePage();
    typesetting.reset();
    if (!error.empty()) return StopFetching();

    for (const std::string& url : made.wantedSheets) {
      awaitedSheets.insert(url);
      Want(url);
    }
    for (const std::string& url : made.wantedPictures) Want(url);
    // A run that lacked a sheet has no strips, and leaves an earlier page that was not yet taken
    // in place.
    if (!made.strips.empty()) page = std::move(made);
  }
  // Sheets found in the cache leave the set at once, so the next run can start in this same step.
  std::erase_if(awaitedSheets, [this](const std::string& url) { return source.files.contains(url); });
  // `stale` is tested last because the test clears it: it must stay set while a run or a sheet
  // holds things up.
  if (!typesetting && awaitedSheets.empty() && std::exchange(stale, false)) typesetting.emplace(source);
}

void WebPageLoad::Want(const std::string& url) {
  if (!wanted.insert(url).second) return;
  // The address is already counted here, so the 64th is still looked for and the 65th is kept as
  // empty.
  if (wanted.size() > WebPage::kMaxFiles) {
    Keep(url, NoFile());
  } else if (const WebFile cached = cache.Find(url)) {
    Keep(url, cached);
  } else {
    queue.push_back(url);
  }
}

void WebPageLoad::Keep(const std::string& url, WebFile file) {
  // Tested before adding, so the file that crosses the limit is kept whole and the ones after it
  // become empty.
  if (fileBytes >= kMaxBytesOfAllFiles) file = NoFile();
  fileBytes += file->size();
  source.files.emplace(url, std::move(file));
  stale = true;
}
