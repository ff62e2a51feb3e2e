#include "platform/video_player.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/overlay.h"
#include "platform/video_decoder.h"

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
  type.Base<UiGraphic>()
      .Field("clip", &VideoPlayer::clip)
      .Field("audioSource", &VideoPlayer::audioSource)
      .State("time", &VideoPlayer::time);
  type.Method("Play", &VideoPlayer::Play);
}

VideoPlayer::VideoPlayer() : UiGraphic(false) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
  if (std::exchange(playing, true) || !decoder) return;
  SyncSound();
}

void VideoPlayer::Pause() {
  playing = false;
  SyncSound();
}

void VideoPlayer::Stop() {
  Pause();
  decoder.reset();
  texture.reset();
  textureIsStale = false;
  time = 0;
}

void VideoPlayer::SetPlaybackTime(float seconds) {
  if (!decoder) return;
  if (seconds < time) decoder = std::make_unique<VideoDecoder>(clip->Bytes());
  time = std::max(seconds, 0.F);
  SyncSound();
}

void VideoPlayer::Update() {
  if (!playing) return;
  const bool isFirst = !decoder;
  try {
    if (isFirst) {
      Prepare();
    } else {
      time += Time::RealDelta();
    }
    textureIsStale |= decoder->AdvanceTo(time);
  } catch (const ContentError& error) {
    Stop();
    return OnError.Raise(error.what());
  }

  if (isFirst) {
    OnPrepared.Raise();
  } else if (time >= decoder->Duration()) {
    Pause();
    OnEndReached.Raise();
  }
}

void VideoPlayer::Draw(Overlay& overlay, const UiFrame& frame, Color tint) {
  if (std::exchange(textureIsStale, false)) {
    // Each picture is decoded into the memory of the one before, which the texture keeps.
    Image picture = texture ? std::move(texture->Pixels()) : Image();
    decoder->Picture(picture);
    if (texture) {
      texture->SetImage(std::move(picture));
    } else {
      texture = std::make_unique<Texture>(std::move(picture), TextureOptions{.readable = true});
    }
  }
  if (!texture) return;
  const Rect room = frame.ScreenBounds();
  const Vec2 scale = room.Size() / texture->Size();
  const Vec2 size = glm::round(texture->Size() * std::min(scale.x, scale.y));
  const Vec2 corner = glm::round(room.Center() - size / 2.F);
  overlay.DrawRect({corner.x, corner.y, size.x, size.y}, texture.get(), tint);
}

void VideoPlayer::Prepare() {
  if (!clip) throw ContentError("there is no clip to play");
  decoder = std::make_unique<VideoDecoder>(clip->Bytes());
  const std::string& track = decoder->SoundTrack();
  if (audioSource)
    audioSource->SetClip(track.empty() ? nullptr : std::make_shared<AudioClip>(clip->Name(), track));
  SyncSound();
}

void VideoPlayer::SyncSound() {
  if (!audioSource) return;
  audioSource->Stop();
  if (!playing || !audioSource->Clip() || time >= audioSource->Clip()->Length()) return;
  audioSource->SetPlaybackTime(time);
  audioSource->Play();
}
