#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class RectTransform;

/// Finds the store's expansion file, and fetches it behind a screen of its own. The data folder stands for
/// the external storage, and the service setting "ExpansionFilesUrl" for the store.
class ExpansionDownloader : public Component {
 public:
  static void Describe(Type<ExpansionDownloader>& type);

  static inline bool isStorageMounted = true;

  /// Says which file is meant; before all else.
  static void Initialize(std::string packageName, int version);
  /// None without storage.
  static std::optional<std::string> ExpansionFolder();
  /// None when the file is not there.
  static std::optional<std::string> MainFileIn(const std::optional<std::string>& folder);

  /// Shows the screen, unless it is up. When that goes, with the file or after a failure, the app is told
  /// that it is back in the foreground.
  static void StartDownload();

 private:
  static std::string MainFileName();

  Routine Download();
  Routine Fetch(std::string& error);

  static inline Ref<ExpansionDownloader> screen;
  static inline std::string packageName;
  static inline int version = 0;

  Ref<RectTransform> progressBar;  // stretches across its parent as the file comes in
};
