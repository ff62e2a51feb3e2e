#include "framework/base/requests/kivo_base_www_request_internal.h"

#include <optional>

#include "engine/core/time.h"
#include "engine/io/http.h"
#include "framework/base/requests/kivo_base_www_requester.h"
#include "framework/base/tasks/kivo_base_thread_manager.h"

namespace Kivo::Base {

using enum KivoBaseWWWRequestState;

void KivoBaseWWWRequestInternal::StartRequest() {
  if (!AssertState(None)) return;
  requestState = Pending;
  requester = &KivoBaseWWWRequester::Instance();
  requester->StartRequest(shared_from_this());
}

void KivoBaseWWWRequestInternal::StopRequest() {
  if (Cancel()) DisposeRequest();
}

void KivoBaseWWWRequestInternal::Abandon() {
  if (Cancel() && requester) requester->TryStartNextPendingRequest();
}

Routine KivoBaseWWWRequestInternal::RequestRoutine() {
  if (!AssertState(Pending)) co_return;
  const auto keptAlive = shared_from_this();  // a handler may drop the handle
  requestState = Running;
  requestWWW = std::make_shared<HttpRequest>(requestUrl);
  co_await NextFrame();

  // Bytes rather than a fraction, which a reply of unknown length never moves. The first look counts as
  // progress, so that the time-out runs from it.
  std::optional<std::size_t> lastProgress;
  double stuckTime = 0;
  while (!requestWWW->IsDone()) {
    const std::size_t progress = requestWWW->BytesReceived();
    if (progress == lastProgress) {
      stuckTime += Time::Delta();
    } else {
      lastProgress = progress;
      stuckTime = 0;
    }
    if (Time::Reached(stuckTime, kRequestTimeout)) {
      requestState = Timeout;
      HandleRequestTimeout();
      co_return;
    }
    co_await NextFrame();
  }
  requestState = Completed;
  OnRequestDone.Raise();
}

bool KivoBaseWWWRequestInternal::Cancel() {
  if (!AssertState(Pending) && !AssertState(Running)) return false;
  requestState = Cancelled;
  if (requester) requester->StopRequest(shared_from_this());
  return true;
}

void KivoBaseWWWRequestInternal::HandleRequestTimeout() {
  DisposeRequest();
  if (AssertRecallCountBelowLimit()) {
    StartRequestRecall();
  } else {
    OnRequestDone.Raise();
  }
}

void KivoBaseWWWRequestInternal::StartRequestRecall() {
  requestState = Pending;
  ++requestRecallCount;
  requester->StartRequestRecall(shared_from_this());
}

void KivoBaseWWWRequestInternal::DisposeRequest() {
  if (requestWWW)
    KivoBaseThreadManager::RunAsync([attempt = std::move(requestWWW)]() mutable { attempt.reset(); });
}

}  // namespace Kivo::Base
