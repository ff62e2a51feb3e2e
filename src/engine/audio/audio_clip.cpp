/*
 * Loads a compressed sound and measures its length once, on construction.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_decoder.h"
#include "engine/io/resources.h"

// `this->bytes` is the member; the parameter of that name has already been moved from.
AudioClip::AudioClip(std::string name, std::string bytes)
    : name(std::move(name)),
      bytes(std::move(bytes)),
      length(static_cast<float>(VorbisDecoder(this->bytes).Seconds())) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  auto bytes = Resources::ReadBytes(fmt::format("{}.ogg", name));
  return bytes ? std::make_shared<AudioClip>(std::string(name), std::move(*bytes)) : nullptr;
}
