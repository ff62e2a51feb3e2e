/*
 * Registers the audio components under the names by which they can be looked up.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component_types.h"

void RegisterAudioTypes() {
  ComponentTypes::Add<AudioListener>("AudioListener");
  ComponentTypes::Add<AudioSource>("AudioSource");
}
