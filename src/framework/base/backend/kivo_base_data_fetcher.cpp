/*
 * Downloads the backend configuration and reports the result through two events. `FetchData`
 * resets the state and starts a request, whose end leads to success, to a delayed retry or to the
 * final failure. A retry goes through `StartDataRequest` again, so its address is built anew.
 */
#include "framework/base/backend/kivo_base_data_fetcher.h"

#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "framework/base/backend/kivo_base_data_fetcher_url_manager.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base {

namespace {

constexpr char kDataFetcherName[] = "KivoBaseDataFetcher";
const std::string kLogTag = KivoLogger::Tag("red", kDataFetcherName);

void LogMessage(std::string_view message) { KivoLogger::Log(kLogTag, message); }

}  // namespace

using enum KivoBaseDataFetcherState;

KivoBaseDataFetcher& KivoBaseDataFetcher::Instance() {
  static Ref<KivoBaseDataFetcher> instance;
  if (!instance) instance = &Scene::CreateLasting<KivoBaseDataFetcher>(kDataFetcherName);
  return *instance;
}

void KivoBaseDataFetcher::FetchData(bool isForced) {
  // Only the first request blocks an unforced call. While the state is `Retrying`, such a call
  // starts over with a fresh count.
  if (AssertState(Fetching) && !isForced) return;
  if (dataRequest) dataRequest->StopRequest();
  // Ends a waiting retry, which would otherwise replace the new request later.
  StopAllRoutines();

  dataFetcherState = Fetching;
  dataRequestRetryCount = 0;
  StartDataRequest();
}

void KivoBaseDataFetcher::StartDataRequest() {
  const std::string url = KivoBaseDataFetcherUrlManager::GetUrl();
  LogMessage("Starting data fetching from url: " + url);
  dataRequest.emplace(url, true);
  dataRequest->OnRequestDone.Subscribe(this, &KivoBaseDataFetcher::HandleOnDataRequestDone);
}

void KivoBaseDataFetcher::HandleOnDataRequestDone() {
  if (dataRequest->IsCompleted() && !dataRequest->HasError()) {
    LogMessage("Data fetched!");
    // Set before the event, so a handler already sees the fetch as completed and may start
    // another.
    dataFetcherState = Completed;
    // A copy, as a handler may replace the request.
    OnDataFetchComplete.Raise(std::string(dataRequest->RequestWWW()->Bytes()));
  } else if (AssertDataRequestRetryBelowLimit()) {
    dataFetcherState = Retrying;
    StartRoutine(RetryDataRoutine());
  } else {
    LogMessage("Unable to fetch the data, no more retrying.");
    dataFetcherState = Failed;
    OnDataFetchFailure.Raise();
  }
}

Routine KivoBaseDataFetcher::RetryDataRoutine() {
  LogMessage(fmt::format("Retrying... #{}", ++dataRequestRetryCount));
  // Because of the wait, the old request is not replaced while it is still raising its own event.
  co_await WaitSeconds(kDataRequestRetryPeriod);
  StartDataRequest();
}

}  // namespace Kivo::Base
