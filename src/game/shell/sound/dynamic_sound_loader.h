#pragma once

#include <vector>

#include "engine/scene/component.h"

class SoundDictionaryContainer;

/// Keeps each dynamic container active while `referenceObject` is within its loading distance. It looks
/// at one container a frame. A level with such containers needs one loader.
class DynamicSoundLoader : public Component {
 public:
  static void Describe(Type<DynamicSoundLoader>& type);

  static void RegisterDictionary(SoundDictionaryContainer& container);
  static void UnregisterDictionary(SoundDictionaryContainer& container);

 private:
  void Start() override { StartRoutine(DynamicLoad()); }

  static bool IsDistanceInferior(Vec3 a, Vec3 b, float distance);

  void CheckReference() const;
  Routine DynamicLoad();
  void Review(SoundDictionaryContainer& container) const;

  static inline std::vector<SoundDictionaryContainer*> containers;  // they leave when destroyed

  Ref<SceneObject> referenceObject;
  std::size_t checkCount = 0;  // the next container to look at
};
