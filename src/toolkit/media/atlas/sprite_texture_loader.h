#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct SpriteCollection;

/// Loads the atlases of a level's sprite collections at its start, and unloads them with the level. A
/// collection's name is its atlas's name; `BinaryAtlasLoader` says where that is looked for.
class SpriteTextureLoader : public Component {
 public:
  using Collections = std::vector<std::shared_ptr<SpriteCollection>>;

  static void Describe(Type<SpriteTextureLoader>& type);

  /// For level loaders. It ends at once when the scene has no texture loader; otherwise in the first later
  /// frame in which all are done and `externalCheck`, which must outlive the wait, is unset or agrees.
  static Routine WaitForAll(const std::function<bool()>* externalCheck);

  /// Null is ignored.
  virtual void AddLoad(const SpriteCollection* collection, bool permanent, bool readable);
  /// The shorter forms pass on to the longer ones, so that a derived loader may replace any of them.
  virtual void AddLoad(const SpriteCollection* collection, bool permanent) {
    AddLoad(collection, permanent, false);
  }
  virtual void AddLoad(const SpriteCollection* collection) { AddLoad(collection, false); }
  /// Also while a streaming atlas is on its way. A derived loader may hold the curtain with it.
  virtual bool isDoneLoading() const { return true; }

  Collections collectionsToLoad;
  /// Never unloaded by this component.
  Collections permanentCollections;
  /// Which of the above keep their pixels in memory.
  Collections readableCollections;

 protected:
  void Start() override;
  void OnDestroy() override;
};
