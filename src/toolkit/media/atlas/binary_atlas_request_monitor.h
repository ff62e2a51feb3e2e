#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

class StreamingRequest;

/// Polls one request each frame, reports its success or logs its failure, and then destroys its object.
class BinaryAtlasRequestMonitor : public Component {
 public:
  using Callback = std::function<void(const StreamingRequest&)>;

  /// Polls at once.
  void Monitor(std::shared_ptr<StreamingRequest> watched, Callback onDone);
  void Dispose();

 private:
  void Update() override;

  std::shared_ptr<StreamingRequest> request;
  Callback callback;
};
