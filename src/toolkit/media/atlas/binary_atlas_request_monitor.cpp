/*
 * Holds a request until `IsDone`, then hands it to the callback if it has an image, or logs its
 * URL and error, and disposes of itself in both cases.
 */
#include "toolkit/media/atlas/binary_atlas_request_monitor.h"

#include "engine/core/log.h"
#include "toolkit/media/atlas/streaming_request.h"

void BinaryAtlasRequestMonitor::Monitor(std::shared_ptr<StreamingRequest> watched, Callback onDone) {
  request = std::move(watched);
  callback = std::move(onDone);
  // A request that is already done is reported, and this monitor disposed of, before `Monitor`
  // returns.
  Update();
}

void BinaryAtlasRequestMonitor::Dispose() {
  request = nullptr;
  callback = nullptr;
  Object().Destroy();
}

void BinaryAtlasRequestMonitor::Update() {
  if (!request || !request->IsDone()) return;
  // Taken out first, as the callback may dispose of this monitor.
  const auto done = std::move(request);
  const Callback report = std::move(callback);
  if (done->Outcome().image) {
    report(*done);
  } else {
    Log::Error("BinaryAtlasRequestMonitor: Couldn't load {}: {}", done->Url(), done->Outcome().error);
  }
  Dispose();
}
