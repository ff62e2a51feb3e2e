/*
 * Downloads the app's main expansion file behind a progress screen. StartDownload puts up the
 * screen, whose routine runs Fetch, pauses after a failure, takes the screen down and reports the
 * end of a pause to the scene. Initialize must come first, since the folder and the file name are
 * built from its values.
 */
#include "platform/expansion_downloader.h"

#include <chrono>
#include <future>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "platform/service_settings.h"

namespace {

constexpr float kPauseAfterFailure = 5;  // seconds; the app is likely to ask again at once
constexpr float kStallLimit = 30;        // seconds without a new byte

}  // namespace

void ExpansionDownloader::Describe(Type<ExpansionDownloader>& type) {
  type.Field("progressBar", &ExpansionDownloader::progressBar);
}

void ExpansionDownloader::Initialize(std::string packageName, int version) {
  // The qualified names are the static members, which the parameters hide.
  ExpansionDownloader::packageName = std::move(packageName);
  ExpansionDownloader::version = version;
}

std::optional<std::string> ExpansionDownloader::ExpansionFolder() {
  if (!isStorageMounted) return std::nullopt;
  return fmt::format("{}/Android/obb/{}", Application::dataFolder, packageName);
}

std::optional<std::string> ExpansionDownloader::MainFileIn(const std::optional<std::string>& folder) {
  if (!folder) return std::nullopt;
  std::string path = *folder + "/" + MainFileName();
  return Files::Exists(path) ? std::optional(std::move(path)) : std::nullopt;
}

void ExpansionDownloader::StartDownload() {
  // The screen stays set through the pause after a failure, so requests made then are ignored too.
  if (screen) return;
  screen = Resources::Require<Template>("ExpansionDownloader")->Instantiate().Get<ExpansionDownloader>();
  screen->StartRoutine(screen->Download());
}

std::string ExpansionDownloader::MainFileName() {
  return fmt::format("main.{}.{}.obb", version, packageName);
}

Routine ExpansionDownloader::Download() {
  std::string error;
  co_await Fetch(error);
  if (!error.empty()) {
    Log::Error("Cannot download {}: {}", MainFileName(), error);
    co_await WaitRealSeconds(kPauseAfterFailure);
  }
  // Cleared before the notice, so a listener that asks for the file again gets a new screen.
  // Nothing after Destroy uses this component.
  screen = nullptr;
  Object().Destroy();
  Scene::NotifyPause(false);
}

Routine ExpansionDownloader::Fetch(std::string& error) {
  const std::string store = ServiceSettings::Get("ExpansionFilesUrl");
  const auto folder = ExpansionFolder();
  if (store.empty() || !folder) {
    error = folder ? "no address is set" : "the storage is not mounted";
    co_return;
  }
  // The parts are joined as they stand, so the setting must bring its own closing slash. Version
  // 12 of "com.example.game" asks for "main.12.com.example.game.obb".
  const HttpRequest request(store + MainFileName());
  std::size_t received = 0;
  double lastByteTime = Time::RealNow();
  do {
    progressBar->anchorMax.x = request.Progress();
    co_await NextFrame();
    const std::size_t total = request.BytesReceived();
    // Only a changed byte count restarts the clock, so a slow transfer may take any length of
    // time.
    if (std::exchange(received, total) != total) lastByteTime = Time::RealNow();
  } while (!request.IsDone() && Time::RealNow() - lastByteTime < kStallLimit);

  error = request.IsDone() ? request.Error() : "the transfer has stalled";
  if (!error.empty()) co_return;

  // Many megabytes take longer than a frame to reach the disk, so they are written beside the frames.
  auto writing = std::async(std::launch::async, [path = *folder + "/" + MainFileName(), &request] {
    // The thread borrows the request. `writing` is declared after it, and its destructor waits for
    // the thread, so the bytes outlive the write even if the routine is destroyed midway.
    return Files::Replace(path, request.Bytes());
  });
  while (writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
  if (const std::error_code failure = writing.get()) error = failure.message();
}
