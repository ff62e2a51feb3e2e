/*
 * Starts reading and decoding on a thread when constructed; the frame number alone decides when it
 * counts as done, and a failure travels in the result as text.
 */
#include "toolkit/media/atlas/streaming_request.h"

#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "platform/device.h"

namespace {

StreamingRequest::Result Fetch(const std::string& path) {
  const auto bytes = Files::Read(path);
  if (!bytes) return {.error = "the file cannot be read"};
  auto image = Image::Decode(*bytes);
  if (!image) return {.error = "the file is not a PNG or JPEG picture"};
  return {.image = std::move(image)};
}

}  // namespace

StreamingRequest::StreamingRequest(const std::string& file) : startFrame(Time::Frame()) {
  const std::string path = fmt::format("{}/streaming/{}", Resources::AssetsFolder(), file);
  url = Device::IsAndroid() || Device::IsIOS() ? path : "file:///" + path;
  // With `std::launch::async`, destroying the last copy of this future blocks until the thread has
  // finished.
  result = std::async(std::launch::async, Fetch, path);
}

bool StreamingRequest::IsDone() const { return Time::Frame() > startFrame; }
