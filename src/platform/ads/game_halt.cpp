/*
 * Counts the living halts, so that overlapping ones stop the game once and restore it once.
 */
#include "platform/ads/game_halt.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

GameHalt::GameHalt() {
  // A second halt would save the zeros set by the first, and the game would stay still and silent.
  if (count++ > 0) return;
  originalTimeScale = Time::Scale();
  originalAudioListenerVolume = AudioListener::Volume();
  Time::SetScale(0);
  AudioListener::SetVolume(0);
  InputFeed::CancelAll();
}

GameHalt::~GameHalt() {
  if (--count > 0) return;
  Time::SetScale(originalTimeScale);
  AudioListener::SetVolume(originalAudioListenerVolume);
}
