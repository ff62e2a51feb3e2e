/*
 * Takes a level's atlases through three moments: setting either described collection property
 * starts the decoding ahead, `Start` issues the loads, and `OnDestroy` unloads what is not listed
 * as permanent. `WaitForAll` serves level loaders, and polls all the texture loaders in the scene
 * once a frame.
 */
#include "toolkit/media/atlas/sprite_texture_loader.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "toolkit/media/atlas/binary_atlas_loader.h"

namespace {

// Compares pointers, so two collections with the same name count as different entries.
bool Lists(const SpriteTextureLoader::Collections& list, const std::shared_ptr<SpriteCollection>& entry) {
  return std::ranges::find(list, entry) != list.end();
}

/// A level's atlases are decoded on the workers from when it names them, to be there at its start.
SpriteTextureLoader::Collections ReadingAhead(SpriteTextureLoader::Collections collections) {
  for (const auto& entry : collections) {
    if (entry && entry->material) BinaryAtlasLoader::ReadAhead(entry->name);
  }
  return collections;
}

// Also true when no loader is left, so a wait ends if they are destroyed meanwhile.
bool AreAllDone() {
  return std::ranges::all_of(Scene::FindAll<SpriteTextureLoader>(), &SpriteTextureLoader::isDoneLoading);
}

}  // namespace

void SpriteTextureLoader::Describe(Type<SpriteTextureLoader>& type) {
  using Self = SpriteTextureLoader;
  type.Property(
          "collectionsToLoad", [](const Self& self) { return self.collectionsToLoad; },
          [](Self& self, Collections value) { self.collectionsToLoad = ReadingAhead(std::move(value)); })
      .Property(
          "permanentCollections", [](const Self& self) { return self.permanentCollections; },
          [](Self& self, Collections value) { self.permanentCollections = ReadingAhead(std::move(value)); })
      .Field("readableCollections", &SpriteTextureLoader::readableCollections);
}

// The check is read through its pointer on each pass, so one that is set or cleared during the
// wait still takes effect.
Routine SpriteTextureLoader::WaitForAll(const std::function<bool()>* externalCheck) {
  if (!Scene::Find<SpriteTextureLoader>()) co_return;
  do {
    co_await NextFrame();
  } while (!AreAllDone() || (*externalCheck && !(*externalCheck)()));
}

void SpriteTextureLoader::AddLoad(const SpriteCollection* collection, bool permanent, bool readable) {
  // An entry without a material is ignored like a null one.
  if (!collection || !collection->material) return;
  BinaryAtlasLoader::Load(collection->material, collection->name, permanent, readable);
}

void SpriteTextureLoader::Start() {
  for (const auto& entry : collectionsToLoad) AddLoad(entry.get(), false, Lists(readableCollections, entry));
  for (const auto& entry : permanentCollections)
    AddLoad(entry.get(), true, Lists(readableCollections, entry));
}

void SpriteTextureLoader::OnDestroy() {
  for (const auto& entry : collectionsToLoad) {
    if (!entry || !entry->material || Lists(permanentCollections, entry)) continue;
    // The atlas is found by the texture now on the material, so a material without one is passed
    // over.
    if (const auto atlas = entry->material->MainTexture()) BinaryAtlasLoader::UnloadForTexture(*atlas);
  }
}
