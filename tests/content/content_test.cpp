#include "app/app.h"
#include "engine/core/missing.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/level_builder.h"
#include "engine/scene/levels.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

/// Building resolves every type, field, reference and asset, and runs the components' own checks of
/// the clips and methods that they name.
class ContentTest : public EngineTest {
 protected:
  ContentTest() { App::RegisterTypes(); }

  template <class Asset>
  static void LoadEvery(std::string_view extension) {
    for (const std::string& name : Resources::List(extension)) {
      EXPECT_NO_THROW(Resources::Require<Asset>(name)) << name;
    }
  }
};

TEST_F(ContentTest, EveryLevelBuilds) {
  for (const std::string& name : Levels::Names())
    EXPECT_NO_THROW(LevelBuilder(name, Levels::Read(name)).Build());
  for (const std::string& name : Levels::Order()) EXPECT_TRUE(Levels::Exists(name)) << name;
}

TEST_F(ContentTest, EveryTemplateBuilds) {
  for (const std::string& name : Resources::List(Template::kExtension)) {
    EXPECT_NO_THROW(LevelBuilder(*Resources::Require<Template>(name)).Build());
  }
}

TEST_F(ContentTest, EveryAssetThatCodeMayAskForByNameLoads) {
  LoadEvery<Material>(".material.json");
  LoadEvery<Model>(".glb");
  LoadEvery<SpriteCollection>(".sprites.json");
  LoadEvery<Texture>(".png");
  LoadEvery<Texture>(".jpg");
}

}  // namespace
