/*
 * Dynamic containers enter a static list, and a routine walks that list, switching each entry on
 * or off by its distance from the reference object. The list is shared by all loaders, while the
 * cursor belongs to one.
 */
#include "game/shell/sound/dynamic_sound_loader.h"

#include <algorithm>

#include "game/shell/sound/sound_dictionary_container.h"

void DynamicSoundLoader::Describe(Type<DynamicSoundLoader>& type) {
  type.Field("referenceObject", &DynamicSoundLoader::referenceObject)
      .Check(&DynamicSoundLoader::CheckReference);
}

void DynamicSoundLoader::RegisterDictionary(SoundDictionaryContainer& container) {
  if (std::ranges::count(containers, &container) == 0) containers.push_back(&container);
}

void DynamicSoundLoader::UnregisterDictionary(SoundDictionaryContainer& container) {
  std::erase(containers, &container);
}

bool DynamicSoundLoader::IsDistanceInferior(Vec3 a, Vec3 b, float distance) {
  // Comparing squares spares a root. At a distance of 30, a container 29 away passes (841 < 900),
  // and one exactly 30 away does not.
  return glm::dot(a - b, a - b) < distance * distance;
}

void DynamicSoundLoader::CheckReference() const {
  if (!referenceObject) throw ContentError("\"referenceObject\" is missing");
}

Routine DynamicSoundLoader::DynamicLoad() {
  while (referenceObject) {
    // The size is read anew each frame, since containers may leave between frames. The wrap takes
    // a frame itself: 10 containers make a round of 11 frames.
    if (checkCount < containers.size()) {
      Review(*containers[checkCount++]);
    } else {
      checkCount = 0;
    }
    co_await NextFrame();
  }
}

void DynamicSoundLoader::Review(SoundDictionaryContainer& container) const {
  if (IsDistanceInferior(container.Object().Position(), referenceObject->Position(),
                         container.LoadingDistance())) {
    container.ActiveSounds();
  } else {
    container.DeactiveSounds();
  }
}
