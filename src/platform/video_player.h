#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/ui_graphic.h"
#include "platform/video_clip.h"

class AudioSource;
class Texture;
class VideoDecoder;

/// Plays a clip in real time, fitted into its rectangle of a canvas. Slow frames drop pictures rather than
/// fall behind the sound. Its events come from its update, never from within a call.
class VideoPlayer : public UiGraphic {
 public:
  static void Describe(Type<VideoPlayer>& type);

  VideoPlayer();
  ~VideoPlayer() override;

  /// The clip has been opened and its first picture shows.
  Event<> OnPrepared;
  /// The last picture stays.
  Event<> OnEndReached;
  /// The player has stopped.
  Event<const std::string&> OnError;

  /// From where it was paused; after `Stop`, from the beginning.
  void Play();
  void Pause();
  /// Also takes the picture away.
  void Stop();
  bool IsPlaying() const { return playing; }

  /// Seconds into the clip. It can be set once the player is prepared.
  float PlaybackTime() const { return time; }
  void SetPlaybackTime(float seconds);

  std::shared_ptr<VideoClip> clip;
  /// Plays the clip's sound track.
  Ref<AudioSource> audioSource;

 private:
  void OnDisable() override { Stop(); }
  void Update() override;
  void Draw(Overlay& overlay, const UiFrame& frame, Color tint) override;

  void Prepare();
  void SyncSound();

  std::unique_ptr<VideoDecoder> decoder;
  std::unique_ptr<Texture> texture;
  bool textureIsStale = false;
  bool playing = false;
  float time = 0;
};
