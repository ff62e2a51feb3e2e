/*
 * Lets the presence of a main texture on the collection's material decide whether a touch unloads
 * its atlas or loads it, as neither permanent nor readable.
 */
#include "toolkit/media/examples/atlas_example.h"

#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "toolkit/media/atlas/binary_atlas_loader.h"

void AtlasExample::Describe(Type<AtlasExample>& type) {
  type.Base<TouchButton>().Field("collection", &AtlasExample::collection);
}

void AtlasExample::HandleTouch() {
  if (!collection) return;
  if (collection->material->MainTexture()) {
    BinaryAtlasLoader::UnloadForMaterial(*collection->material);
  } else {
    BinaryAtlasLoader::Load(collection->material, collection->name, /*permanent=*/false, /*readable=*/false);
  }
}
