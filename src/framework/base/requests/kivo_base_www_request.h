#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

class HttpRequest;

namespace Kivo::Base {

class KivoBaseWWWRequestInternal;

/// `Completed` is with or without an error. Who polls must take `Timeout` as an end too.
enum class KivoBaseWWWRequestState { None, Pending, Running, Completed, Cancelled, Timeout };

/// An HTTP GET through the framework's queue. Destroying it stops it.
class KivoBaseWWWRequest : public Tracked {
 public:
  KivoBaseWWWRequest(std::string url, bool startAtOnce);
  ~KivoBaseWWWRequest() override;

  /// Raised in a later frame, on completion or after the last time-out; never for a stopped request.
  Event<> OnRequestDone;

  /// Only the first call counts.
  void StartRequest();
  void StopRequest();

  KivoBaseWWWRequestState RequestState() const;
  const std::string& RequestUrl() const;
  /// The present attempt, with its bytes and error text. Null after a time-out or a stop.
  const HttpRequest* RequestWWW() const;

  bool IsCompleted() const { return RequestState() == KivoBaseWWWRequestState::Completed; }
  /// True also when there is no attempt to ask.
  bool HasError() const;

 private:
  void RiseOnRequestDone() const { OnRequestDone.Raise(); }

  std::shared_ptr<KivoBaseWWWRequestInternal> internalRequest;
};

}  // namespace Kivo::Base
