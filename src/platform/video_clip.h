#pragma once

#include <memory>
#include <string>
#include <string_view>

/// An Ogg file with Theora pictures and, if it has sound, a Vorbis track. Whether it is one shows only when
/// it is played.
class VideoClip {
 public:
  VideoClip(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {}

  /// The resource NAME.ogv.
  static std::shared_ptr<VideoClip> Load(std::string_view name);

  const std::string& Name() const { return name; }
  std::string_view Bytes() const { return bytes; }

 private:
  std::string name;
  std::string bytes;
};
