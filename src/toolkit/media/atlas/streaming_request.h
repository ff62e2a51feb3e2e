#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>

#include "engine/render/image.h"

/// Reads and decodes a picture of `assets/streaming` on another thread. It counts as done from the next
/// frame on, whatever the disk does, so that a game takes the same frames everywhere.
class StreamingRequest {
 public:
  struct Result {
    std::optional<Image> image;
    std::string error;  // why there is no image
  };

  /// `file` is a path below the streaming folder.
  explicit StreamingRequest(const std::string& file);

  const std::string& Url() const { return url; }
  bool IsDone() const;
  /// Waits for the thread, if it has to.
  const Result& Outcome() const { return result.get(); }

 private:
  std::string url;
  std::uint64_t startFrame;
  std::shared_future<Result> result;
};
