#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/crosspromotion/data/cp_data.h"

namespace Kivo::CrossPromotion {

/// Holds the pages' content: the stored document until the backend sends one, and the pictures that it
/// names, which are downloaded once and then read from the file cache.
class CPDataManager : public Component {
 public:
  enum class ProcessType { NewsPage, PromoPage, AboutUs };
  using PictureCallback = std::function<void(PictureBytes)>;

  static CPDataManager& Instance();
  static bool IsPresent() { return static_cast<bool>(instance); }

  /// Null while there is no document. Not to be kept across frames.
  static const CPData* Data() { return instance ? instance->data.get() : nullptr; }
  /// The backend has answered in this run.
  static bool IsDataFromBackend() { return isDataFromBackend; }
  /// A document has left out the address of some picture.
  static bool IsDataFromBackendMissing() { return isDataFromBackendMissing; }
  /// The stored document was sent for another language than the device has now.
  static bool WasCPDataLanguageChanged();
  static void SaveCPDataCachedLanguage();

  /// A page's pictures are in. Each may be raised more than once for one document.
  Event<> OnNewsBackendImagesLoaded, OnPromoBackendImagesLoaded, OnAboutUsBackendImagesLoaded;
  /// The backend has sent the document that is in use already.
  Event<> OnBackendDataReceivedNotification;

  void RegisterOnBackendDataReceived();
  /// When the pages are ready to be told.
  void Initialize();
  /// While pictures are loading, the latest document waits for them.
  void OnBackendDataReceived(const std::string& json);
  /// A text that does not parse changes nothing.
  void ProcessCPData(const std::string& json, bool isFromBackend);

  bool IsAProcessOnGoing() const;
  /// `onResult` comes exactly once, within this call for an empty address, and must lead to
  /// `SpriteLoadProcessFinish`.
  void LaunchSpriteLoadProcess(ProcessType type, std::string_view name, const std::string& url,
                               PictureCallback onResult);
  void SpriteLoadProcessFinish(ProcessType type, PictureBytes bytes, PictureBytes& field);

 private:
  void ConfirmCPData();
  void ProcessSpritesForData(const std::shared_ptr<CPData>& record);
  Routine DownloadSprite(std::string url, PictureCallback onResult);

  int& RunningProcessCount(ProcessType type) { return runningProcessCounts[static_cast<std::size_t>(type)]; }
  const Event<>& ImagesLoaded(ProcessType type) const;

  static inline Ref<CPDataManager> instance;
  static inline bool isDataFromBackend = false;
  static inline bool isDataFromBackendMissing = false;

  std::string cpJsonData;  // the text behind `data`
  std::shared_ptr<CPData> data;
  std::optional<std::string> cpJsonDataToProcess;
  std::array<int, 3> runningProcessCounts{};
};

}  // namespace Kivo::CrossPromotion
