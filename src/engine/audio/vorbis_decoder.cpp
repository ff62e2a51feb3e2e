/*
 * Lets libvorbisfile decode from a view of bytes in memory by standing in for a file with read,
 * seek and tell callbacks. The constructor opens the stream, and everything after that works on
 * the same decoder state, so a seek decides where the next read begins.
 */
#include "engine/audio/vorbis_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "engine/core/content_error.h"

struct VorbisDecoder::File {
  ~File() { ov_clear(&vorbis); }

  // Follows `fread`: near the end it copies only what is left, and at the end it returns 0, which
  // the library takes as the end of the file.
  static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
    File& file = *static_cast<File*>(self);
    const std::size_t copied = file.bytes.copy(static_cast<char*>(target), size * count, file.offset);
    file.offset += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    File& file = *static_cast<File*>(self);
    if (whence == SEEK_CUR) offset += Tell(self);
    if (whence == SEEK_END) offset += std::ssize(file.bytes);
    // `Read` relies on this clamp, because `string_view::copy` throws when the offset lies beyond
    // the size.
    file.offset = std::clamp<ogg_int64_t>(offset, 0, std::ssize(file.bytes));
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<File*>(self)->offset); }

  std::string_view bytes;
  std::size_t offset = 0;
  OggVorbis_File vorbis{};
};

VorbisDecoder::VorbisDecoder(std::string_view bytes) : file(std::make_unique<File>()) {
  file->bytes = bytes;
  // The library keeps the `File` pointer for its callbacks, so the object must not move; the
  // `unique_ptr` holds it at one address. There is no close callback, as the bytes belong to the
  // caller.
  if (ov_open_callbacks(file.get(), &file->vorbis, nullptr, 0,
                        {File::Read, File::Seek, nullptr, File::Tell})) {
    throw ContentError("not an Ogg Vorbis file");
  }
  if (Channels() > 2) throw ContentError("has {} channels; use mono or stereo", Channels());
}

VorbisDecoder::~VorbisDecoder() = default;

int VorbisDecoder::Channels() const { return ov_info(&file->vorbis, 0)->channels; }

int VorbisDecoder::SampleRate() const { return static_cast<int>(ov_info(&file->vorbis, 0)->rate); }

double VorbisDecoder::Seconds() const { return ov_time_total(&file->vorbis, -1); }

void VorbisDecoder::Seek(double seconds) {
  // A frame is one sample for each channel, so 1.5 seconds at 44100 Hz is frame 66150 in mono and
  // stereo alike.
  const auto frame = static_cast<ogg_int64_t>(seconds * SampleRate());
  ov_pcm_seek(&file->vorbis, std::min(frame, ov_pcm_total(&file->vorbis, -1)));
}

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples) {
  constexpr int kSampleBytes = sizeof(std::int16_t);
  constexpr bool kBigEndian = std::endian::native == std::endian::big;
  constexpr bool kSigned = true;

  std::size_t filled = 0;
  // One `ov_read` call gives at most a packet's worth of samples, however much room there is, so
  // filling the span takes repeated calls.
  while (filled < samples.size()) {
    const auto rest = samples.subspan(filled);
    const long bytes =
        ov_read(&file->vorbis, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                kBigEndian, kSampleBytes, kSigned, nullptr);
    if (bytes <= 0) break;
    filled += bytes / kSampleBytes;
  }
  return filled;
}
