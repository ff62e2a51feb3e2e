#pragma once

#include <memory>
#include <string>

#include "platform/web_view/web_page.h"

/// One run of the typesetter program, which starts when it is made and is ended when it is destroyed; poll
/// it each frame. A thread of its own does all the copying and waiting.
class Typesetting {
 public:
  explicit Typesetting(WebPageSource source);
  ~Typesetting();
  Typesetting(const Typesetting&) = delete;
  Typesetting& operator=(const Typesetting&) = delete;

  bool IsDone() const;
  /// Once it is done: empty on success.
  const std::string& Error() const;
  WebPage TakePage();

  /// Whether any run of this process, ended early or not, is still under way.
  static bool AnyUnderWay();

 private:
  struct Run;
  std::shared_ptr<Run> run;
};
