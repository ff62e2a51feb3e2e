#include "platform/video_clip.h"

#include "engine/io/resources.h"

std::shared_ptr<VideoClip> VideoClip::Load(std::string_view name) {
  auto bytes = Resources::ReadBytes(std::string(name) + ".ogv");
  return bytes ? std::make_shared<VideoClip>(std::string(name), std::move(*bytes)) : nullptr;
}
