/*
 * Registers component types under the names that levels use, and fills in LevelBuilder's model
 * hooks, so that it reaches Model through the functions set here.
 */
#include "engine/render/render_types.h"

#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component_types.h"
#include "engine/scene/level_builder.h"

void RegisterRenderTypes() {
  ComponentTypes::Add<Camera>("Camera");
  ComponentTypes::Add<MeshRenderer>("MeshRenderer");
  ComponentTypes::Add<ParticleSystem>("ParticleSystem");
  ComponentTypes::Add<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  ComponentTypes::Add<SpriteRenderer>("SpriteRenderer");
  ComponentTypes::Add<TextMesh>("TextMesh");
  LevelBuilder::preloadModel = [](std::string_view name) { Resources::Load<Model>(name); };
  // A model already loaded has nothing left to read ahead.
  LevelBuilder::readModelAhead = [](std::string_view name) {
    if (!Resources::IsLoaded<Model>(name)) Model::ReadAhead(name);
  };
  // This hook uses the model at once, so it asks with Require where the preload only calls Load.
  LevelBuilder::placeModel = [](SceneObject& object, std::string_view name) {
    Resources::Require<Model>(name)->Place(object);
  };
}
