#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "framework/base/requests/kivo_base_www_request.h"

namespace Kivo::Base {

class KivoBaseWWWRequester;

/// The attempts of one request, shared by its caller's handle and the queue.
class KivoBaseWWWRequestInternal : public std::enable_shared_from_this<KivoBaseWWWRequestInternal> {
 public:
  static constexpr float kRequestTimeout = 8;  // seconds of game time without a new byte
  static constexpr int kRequestRecallLimit = 3;

  explicit KivoBaseWWWRequestInternal(std::string url) : requestUrl(std::move(url)) {}

  Event<> OnRequestDone;

  void StartRequest();
  void StopRequest();
  /// For a request that nobody holds any more: stops it, and gives its place to the next.
  void Abandon();

  /// One attempt. The queue runs it.
  Routine RequestRoutine();

  KivoBaseWWWRequestState State() const { return requestState; }
  const std::string& Url() const { return requestUrl; }
  const HttpRequest* WWW() const { return requestWWW.get(); }

  bool AssertState(KivoBaseWWWRequestState state) const { return requestState == state; }
  bool IsTimeout() const { return AssertState(KivoBaseWWWRequestState::Timeout); }
  bool AssertRecallCountBelowLimit() const { return requestRecallCount < kRequestRecallLimit; }

 private:
  /// False when the request was neither pending nor running.
  bool Cancel();
  void HandleRequestTimeout();
  void StartRequestRecall();
  void DisposeRequest();

  KivoBaseWWWRequestState requestState = KivoBaseWWWRequestState::None;
  int requestRecallCount = 0;
  std::string requestUrl;
  std::shared_ptr<HttpRequest> requestWWW;
  Ref<KivoBaseWWWRequester> requester;
};

}  // namespace Kivo::Base
