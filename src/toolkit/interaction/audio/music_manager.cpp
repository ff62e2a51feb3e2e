/*
 * Cross-fades by giving each tune a lasting object of its own: the new one rises while the old one
 * fades out and is destroyed.
 */
#include "toolkit/interaction/audio/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/io/resources.h"
#include "engine/scene/scene.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

void MusicManager::StartMusicFor(const std::string& sceneName) {
  if (clipSupplier) PlayClip(clipSupplier(sceneName));
}

void MusicManager::PlayClip(std::string_view clipName) {
  const auto clip = Resources::Load<AudioClip>(fmt::format("music/{}", clipName));
  if (!clip) return;

  auto& source = Scene::CreateLasting<AudioSource>("music");
  auto& control = source.Object().Add<AudioVolumeControl>();
  control.isMusic = true;
  control.maxVolume = maxVolume;
  // Must precede FadeIn, as the relative volume begins at 1 and would leave no distance to fade.
  control.SetRelativeVolume(0);
  control.FadeIn(FadeDuration);
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();

  if (activeMusic) activeMusic->FadeOut(FadeDuration, true);
  activeMusic = &control;
}
