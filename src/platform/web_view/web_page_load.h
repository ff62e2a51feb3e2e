#pragma once

#include <deque>
#include <list>
#include <optional>
#include <set>
#include <string>

#include "engine/io/http.h"
#include "platform/web_view/typesetting.h"

/// Fetches one page and the files it names, and has it typeset again whenever more of them have arrived or
/// the viewport has changed. There is something to see as soon as the style sheets are in.
class WebPageLoad {
 public:
  WebPageLoad(const std::string& url, WebFileCache& cache);

  /// Once a frame.
  void Step(const WebViewport& viewport);
  void StopFetching();

  /// Where the redirects ended.
  const std::string& Url() const { return source.url; }
  /// A file that cannot be had is no error: the page does without it.
  const std::string& Error() const { return error; }
  /// It has failed, or nothing more is on its way.
  bool IsAtRest() const;

  bool HasNewPage() const { return page.has_value(); }
  WebPage TakePage();

 private:
  void StepHtml();
  void StepFiles();
  void StepTypesetting();
  void Want(const std::string& url);
  void Keep(const std::string& url, WebFile file);

  WebFileCache& cache;
  WebPageSource source;
  std::optional<HttpRequest> htmlRequest;
  std::set<std::string> wanted, awaitedSheets;
  std::deque<std::string> queue;
  std::list<HttpRequest> requests;
  std::size_t fileBytes = 0;
  /// The source has changed since the last typesetting began.
  bool stale = true;
  std::optional<Typesetting> typesetting;
  std::optional<WebPage> page;
  std::string error;
};
