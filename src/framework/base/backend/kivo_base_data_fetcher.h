#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/base/requests/kivo_base_www_request.h"

namespace Kivo::Base {

enum class KivoBaseDataFetcherState { None, Fetching, Retrying, Failed, Completed };

/// Fetches the backend configuration, and retries when that fails.
class KivoBaseDataFetcher : public Component {
 public:
  static constexpr float kDataRequestRetryPeriod = 2;  // seconds of game time
  static constexpr int kDataRequestRetryLimit = 6;

  static KivoBaseDataFetcher& Instance();

  /// With the reply's text.
  Event<const std::string&> OnDataFetchComplete;
  /// The retries are used up.
  Event<> OnDataFetchFailure;

  /// Starts afresh, unless a first request is under way and this one is not forced.
  void FetchData(bool isForced);

  bool AssertState(KivoBaseDataFetcherState state) const { return dataFetcherState == state; }
  bool IsCompleted() const { return AssertState(KivoBaseDataFetcherState::Completed); }
  bool IsFetching() const {
    return AssertState(KivoBaseDataFetcherState::Fetching) || AssertState(KivoBaseDataFetcherState::Retrying);
  }
  bool AssertDataRequestRetryBelowLimit() const { return dataRequestRetryCount < kDataRequestRetryLimit; }

 private:
  void StartDataRequest();
  void HandleOnDataRequestDone();
  Routine RetryDataRoutine();

  KivoBaseDataFetcherState dataFetcherState = KivoBaseDataFetcherState::None;
  int dataRequestRetryCount = 0;
  std::optional<KivoBaseWWWRequest> dataRequest;
};

}  // namespace Kivo::Base
