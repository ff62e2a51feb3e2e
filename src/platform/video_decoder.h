#pragma once

#include <memory>
#include <string>
#include <string_view>

class Image;

/// Decodes the pictures of a `VideoClip`, forwards only. A fault in the file is a `ContentError`.
class VideoDecoder {
 public:
  explicit VideoDecoder(std::string_view file);
  ~VideoDecoder();

  /// In seconds.
  double Duration() const;
  /// The first sound track as an Ogg Vorbis file of its own; empty when there is none.
  const std::string& SoundTrack() const;

  /// Goes on to the picture that shows at `seconds`. False when that is the present one.
  bool AdvanceTo(double seconds);
  /// Writes the present picture into `picture` in RGBA, reusing its memory when it has the size already.
  void Picture(Image& picture) const;

 private:
  struct State;

  std::unique_ptr<State> state;
};
