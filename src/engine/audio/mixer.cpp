#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_decoder.h"

namespace {

// A stream starts with a few chunks and gains one a frame, so that no frame decodes much. A full queue
// lasts over a second, which bridges a level load.
constexpr int kChunkFrames = 4096;
constexpr int kFirstChunks = 3;
constexpr int kMostChunks = 16;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card, ALSA writes a screenful about its configuration. OpenAL loads it only on demand.
void HushAlsa() {
  static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

struct Mixer::Device {
  /// Takes over `handle`, which may be null. Null when no context can be made on it.
  static std::unique_ptr<Device> Start(ALCdevice* handle, std::vector<ALCint> attributes) {
    if (!handle) return nullptr;
    // Sound is not positional, so headphones get no simulated head.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    auto device = std::make_unique<Device>();
    device->handle = handle;
    device->context = alcCreateContext(handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
    return device;
  }

  ~Device() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(handle);
  }

  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;
};

/// An OpenAL source that is fed one voice's clip in chunks.
class Mixer::Stream {
 public:
  explicit Stream(std::shared_ptr<const Voice> followed)
      : voice(std::move(followed)), decoder(voice->clip->Bytes()) {
    alGenSources(1, &source);
    if (source == 0) return;
    if (voice->position > 0) decoder.Seek(voice->position);
    while (Count(AL_BUFFERS_QUEUED) < kFirstChunks && QueueChunk()) {
    }
  }

  ~Stream() {
    if (source == 0) return;
    alSourceStop(source);
    DropPlayedChunks();
    alDeleteSources(1, &source);
  }

  /// False once there is nothing more to hear.
  bool Update(bool paused) {
    // A voice whose loop was switched off may have the start of another round queued.
    const bool cutShort = voice->state == Voice::State::Stopped || (!voice->IsPlaying() && hasLooped);
    if (source == 0 || cutShort) return false;

    DropPlayedChunks();
    if (Count(AL_BUFFERS_QUEUED) < kMostChunks) QueueChunk();
    if (Count(AL_BUFFERS_QUEUED) < kFirstChunks) QueueChunk();
    if (Count(AL_BUFFERS_QUEUED) == 0) return voice->IsPlaying();

    alSourcef(source, AL_GAIN, voice->volume);
    alSourcef(source, AL_PITCH, voice->pitch);
    const bool sounding = Count(AL_SOURCE_STATE) == AL_PLAYING;
    if (paused && sounding) alSourcePause(source);
    // A source that ran dry only just now would repeat its queue: it waits for the next frame.
    if (!paused && !sounding && Count(AL_BUFFERS_PROCESSED) == 0) alSourcePlay(source);
    return true;
  }

 private:
  ALint Count(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
  }

  void DropPlayedChunks() {
    const bool ranDry = Count(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = Count(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      alDeleteBuffers(1, &buffer);
    }
    // A stopped source counts whatever is queued on it as played.
    if (ranDry) alSourceRewind(source);
  }

  /// False at the end of the clip.
  bool QueueChunk() {
    std::array<std::int16_t, 2 * kChunkFrames> room;
    const auto samples = std::span(room).first(kChunkFrames * decoder.Channels());
    std::size_t count = decoder.Read(samples);
    if (count < samples.size() && voice->loop) {
      hasLooped = true;
      decoder.Seek(0);
      count += decoder.Read(samples.subspan(count));
    }
    if (count == 0) return false;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.first(count).size_bytes()), decoder.SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
  }

  std::shared_ptr<const Voice> voice;
  VorbisDecoder decoder;
  ALuint source = 0;  // stays 0 when the device has no source left
  bool hasLooped = false;
};

std::unique_ptr<Mixer> Mixer::OpenDevice() {
  HushAlsa();
  auto device = Device::Start(alcOpenDevice(nullptr), {});
  return std::unique_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
  auto device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr),
                              {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  return std::unique_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() = default;

void Mixer::Add(std::shared_ptr<const Voice> voice) {
  streams.push_back(std::make_unique<Stream>(std::move(voice)));
}

void Mixer::Update(float masterVolume, bool paused) {
  alListenerf(AL_GAIN, masterVolume);
  std::erase_if(streams, [paused](const auto& stream) { return !stream->Update(paused); });
}

void Mixer::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}
