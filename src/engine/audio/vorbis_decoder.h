#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

/// Decodes an Ogg Vorbis file held in memory, a piece at a time.
class VorbisDecoder {
 public:
  /// `bytes` must outlive the decoder. Throws a `ContentError` unless they are mono or stereo Vorbis.
  explicit VorbisDecoder(std::string_view bytes);
  ~VorbisDecoder();

  int Channels() const;
  int SampleRate() const;
  double Seconds() const;

  /// Past the end, it goes to the end.
  void Seek(double seconds);
  /// Writes interleaved samples and gives their number, which is short only at the end of the file.
  std::size_t Read(std::span<std::int16_t> samples);

 private:
  struct File;
  std::unique_ptr<File> file;
};
