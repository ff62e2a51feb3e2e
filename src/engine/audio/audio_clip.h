#pragma once

#include <memory>
#include <string>
#include <string_view>

/// A recorded sound. It stays compressed in memory and is decoded as it plays.
class AudioClip {
 public:
  /// Throws a `ContentError` unless `bytes` are a mono or stereo Ogg Vorbis file.
  AudioClip(std::string name, std::string bytes);

  /// The resource NAME.ogg.
  static std::shared_ptr<AudioClip> Load(std::string_view name);

  /// The resource's whole name, such as "sound/shop/coin".
  const std::string& Name() const { return name; }
  /// Seconds at pitch 1.
  float Length() const { return length; }
  std::string_view Bytes() const { return bytes; }

 private:
  std::string name;
  std::string bytes;
  float length;
};
