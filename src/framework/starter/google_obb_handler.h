#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kivo::Starter2 {

/// Sees that a Google build has its main expansion file, at the start and at each return to the foreground.
class GoogleOBBHandler : public Component {
 public:
  /// By each check that finds nothing missing.
  Event<> OnDownloadComplete;

  void Initialize();
  void FetchOBB();
  static bool NeedFinishDownload();
  void DispatchComplete() { OnDownloadComplete.Raise(); }

  /// The locator of an entry inside the main file.
  static std::string GetFilePathInOBB(std::string_view name);

 private:
  void OnApplicationPause(bool paused) override;

  bool initialized = false;
};

}  // namespace Kivo::Starter2
