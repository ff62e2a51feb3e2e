/*
 * Makes sure the main expansion file is there before the starter goes on. `Initialize` hands the
 * identifier and version to the downloader, then `FetchOBB` either starts a download or raises
 * `OnDownloadComplete`. Starting a download raises nothing by itself; the event follows from a
 * later `FetchOBB` that finds the file.
 */
#include "framework/starter/google_obb_handler.h"

#include "engine/core/log.h"
#include "framework/deploy/build_checker.h"
#include "platform/expansion_downloader.h"

namespace Kivo::Starter2 {

using Deploy::Runtime::BuildChecker;
using Deploy::Runtime::OBBMode;

namespace {

bool IsGoogleBuild() { return BuildChecker::GetData().deploymentInfo.IsGooglePlatform(); }

}  // namespace

void GoogleOBBHandler::Initialize() {
  initialized = true;
  if (!IsGoogleBuild()) return DispatchComplete();
  const BuildChecker::BuildData& build = BuildChecker::GetData();
  // With bundle code 120 and expansion version 3, `ByVersionCode` asks for 120 and the other modes
  // for 3.
  const int version = build.obbMode == OBBMode::ByVersionCode ? build.bundleVersionCode : build.obbVersion;
  Log::Info("OBBDownloader.Initialize: {} {}", build.bundleIdentifier, version);
  ExpansionDownloader::Initialize(build.bundleIdentifier, version);
  FetchOBB();
}

void GoogleOBBHandler::FetchOBB() {
  Log::Info("OBBDownloader.FetchOBB");
  if (NeedFinishDownload()) {
    ExpansionDownloader::StartDownload();
  } else {
    DispatchComplete();
  }
}

bool GoogleOBBHandler::NeedFinishDownload() {
  if (!IsGoogleBuild()) return false;
  Log::Info("OBBDownloader.NeedFinishDownload(): asking for the folder");
  const auto folder = ExpansionDownloader::ExpansionFolder();
  Log::Info("OBBDownloader.NeedFinishDownload(): looking in {}", folder.value_or("no folder"));
  const auto mainFile = ExpansionDownloader::MainFileIn(folder);
  Log::Info("OBBDownloader.NeedFinishDownload(): found {}", mainFile.value_or("no file"));
  return !mainFile;
}

std::string GoogleOBBHandler::GetFilePathInOBB(std::string_view name) {
  const auto mainFile = ExpansionDownloader::MainFileIn(ExpansionDownloader::ExpansionFolder());
  return fmt::format("jar:file://{}!/{}", mainFile.value_or(""), name);
}

void GoogleOBBHandler::OnApplicationPause(bool paused) {
  // A resume can come before `Initialize`, when the downloader has no identifier or version yet,
  // hence the flag.
  if (!paused && initialized && IsGoogleBuild()) FetchOBB();
}

}  // namespace Kivo::Starter2
