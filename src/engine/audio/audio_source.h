#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

struct Voice;

/// Plays its clip, and any number of one-shots over it, in real time whatever the time scale. It plays only
/// while it is running: switching it off stops everything.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  /// Another clip stops the one that is playing.
  void SetClip(std::shared_ptr<AudioClip> value);

  /// From 0 to 1. Volume and pitch also apply to the one-shots under way.
  float Volume() const { return volume; }
  void SetVolume(float value);
  /// The speed: 2 is an octave up and over in half the time.
  float Pitch() const { return pitch; }
  void SetPitch(float value);
  bool Loop() const { return loop; }
  void SetLoop(bool value);

  /// Seconds into the clip. Set while the clip is not playing, it is where the next `Play` begins.
  float PlaybackTime() const;
  void SetPlaybackTime(float seconds);

  /// Starts the clip, afresh if it is playing. With no clip, nothing happens.
  void Play();
  /// Plays `shot` once, on top of whatever else is playing. Null is nothing.
  void PlayOneShot(std::shared_ptr<AudioClip> shot);
  /// Stops the one-shots too.
  void Stop();
  /// The clip or any one-shot.
  bool IsPlaying() const;

  /// Plays whenever the source is switched on.
  bool playOnAwake = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  bool IsClipPlaying() const;
  void StopClip();
  std::shared_ptr<Voice> StartVoice(std::shared_ptr<AudioClip> sound, bool looping, float position);

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  float startTime = 0;
  std::shared_ptr<Voice> clipVoice;
  /// The clip's and the one-shots'.
  std::vector<std::shared_ptr<Voice>> voices;
};
