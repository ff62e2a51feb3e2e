#include "toolkit/media/atlas/sprite_texture_loader.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "toolkit/media/atlas/binary_atlas_loader.h"

namespace {

bool Lists(const SpriteTextureLoader::Collections& list, const std::shared_ptr<SpriteCollection>& entry) {
  return std::ranges::find(list, entry) != list.end();
}

bool AreAllDone() {
  return std::ranges::all_of(Scene::FindAll<SpriteTextureLoader>(), &SpriteTextureLoader::isDoneLoading);
}

}  // namespace

void SpriteTextureLoader::Describe(Type<SpriteTextureLoader>& type) {
  type.Field("collectionsToLoad", &SpriteTextureLoader::collectionsToLoad)
      .Field("permanentCollections", &SpriteTextureLoader::permanentCollections)
      .Field("readableCollections", &SpriteTextureLoader::readableCollections);
}

Routine SpriteTextureLoader::WaitForAll(const std::function<bool()>* externalCheck) {
  if (!Scene::Find<SpriteTextureLoader>()) co_return;
  do {
    co_await NextFrame();
  } while (!AreAllDone() || (*externalCheck && !(*externalCheck)()));
}

void SpriteTextureLoader::AddLoad(const SpriteCollection* collection, bool permanent, bool readable) {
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
    if (const auto atlas = entry->material->MainTexture()) BinaryAtlasLoader::UnloadForTexture(*atlas);
  }
}
