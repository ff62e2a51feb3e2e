#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace Kivo::Base {

class KivoBaseWWWRequestInternal;

/// The queue behind `KivoBaseWWWRequest`: a few requests run at once and the rest wait their turn.
class KivoBaseWWWRequester : public Component {
 public:
  using Request = std::shared_ptr<KivoBaseWWWRequestInternal>;

  static constexpr std::size_t kConcurentRequestsCount = 6;

  static KivoBaseWWWRequester& Instance();

  void StartRequest(const Request& request);
  /// Another attempt, which keeps the request's place among the running.
  void StartRequestRecall(const Request& request);
  /// Those that wait move up only when a running request finishes, not here.
  void StopRequest(const Request& request);
  void TryStartNextPendingRequest();

 private:
  bool IsFull() const { return requestRunningDict.size() >= kConcurentRequestsCount; }
  void HandleOnRequestDone(const Request& request);

  std::deque<Request> requestPendingList;  // the oldest first
  std::map<Request, Ref<RunningRoutine>> requestRunningDict;
};

}  // namespace Kivo::Base
