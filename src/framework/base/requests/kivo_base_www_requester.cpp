#include "framework/base/requests/kivo_base_www_requester.h"

#include "engine/scene/scene.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/requests/kivo_base_www_request_internal.h"

namespace Kivo::Base {

namespace {

constexpr char kRequesterName[] = "KivoBaseWWWRequester";
const std::string kLogTag = KivoLogger::Tag("lime", kRequesterName);

void LogMessage(const std::string& message) { KivoLogger::Log(kLogTag, message + '\n'); }

}  // namespace

KivoBaseWWWRequester& KivoBaseWWWRequester::Instance() {
  static Ref<KivoBaseWWWRequester> instance;
  if (!instance) instance = &Scene::CreateLasting<KivoBaseWWWRequester>(kRequesterName);
  return *instance;
}

void KivoBaseWWWRequester::StartRequest(const Request& request) {
  if (IsFull()) {
    LogMessage("Adding a request to the pending list.\n Url: " + request->Url());
    requestPendingList.push_back(request);
    return;
  }
  LogMessage("Starting request.\n Url: " + request->Url());
  requestRunningDict[request] = StartRoutine(request->RequestRoutine());
  request->OnRequestDone.Subscribe(
      this, [this, done = std::weak_ptr(request)] { HandleOnRequestDone(done.lock()); });
}

void KivoBaseWWWRequester::StartRequestRecall(const Request& request) {
  LogMessage("Recalling request.\n Url: " + request->Url());
  requestRunningDict[request] = StartRoutine(request->RequestRoutine());
}

void KivoBaseWWWRequester::StopRequest(const Request& request) {
  LogMessage("Stopping request.\n Url: " + request->Url());
  if (const auto running = requestRunningDict.extract(request); running && running.mapped())
    running.mapped()->Stop();
  std::erase(requestPendingList, request);
}

void KivoBaseWWWRequester::TryStartNextPendingRequest() {
  if (requestPendingList.empty() || IsFull()) return;
  LogMessage("Starting next pending request");
  const Request next = std::move(requestPendingList.front());
  requestPendingList.pop_front();
  StartRequest(next);
}

void KivoBaseWWWRequester::HandleOnRequestDone(const Request& request) {
  LogMessage("Request completed.\n Url: " + request->Url());
  requestRunningDict.erase(request);
  TryStartNextPendingRequest();
}

}  // namespace Kivo::Base
