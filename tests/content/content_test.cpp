#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/missing.h"
#include "engine/io/resources.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_types.h"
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

  /// The component types that an entry, its children and the objects of a level name.
  static void CollectComponents(const Data& data, std::set<std::string, std::less<>>& names) {
    if (data.IsArray()) {
      for (const Data& item : data.Items()) CollectComponents(item, names);
    }
    if (!data.IsObject()) return;
    for (const auto& [key, member] : data.Members()) {
      if (key == "components" && member.IsObject()) {
        for (const auto& [typeName, fields] : member.Members()) names.emplace(typeName);
      }
      if (key == "objects" || key == "children") CollectComponents(member, names);
    }
  }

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

// So that each of them is seen working somewhere, even those that code could make at run time. Left out are
// those that only their makers can set up: a model's skin, a page that code loads, and the cameras that a
// step manager blends for its steps.
TEST_F(ContentTest, EveryComponentTypeStandsInALevelOrTemplate) {
  const std::set<std::string_view> madeByCode = {"SkinnedMeshRenderer", "WebView", "GameStepManagerCamera"};
  std::set<std::string, std::less<>> held;
  for (const std::string& name : Levels::Names()) CollectComponents(Levels::Read(name).Root(), held);
  for (const std::string& name : Resources::List(Template::kExtension)) {
    CollectComponents(Resources::Require<Template>(name)->File().Root(), held);
  }
  // A base type stands where one of its kinds does.
  std::vector<std::unique_ptr<Component>> examples;
  for (const std::string& name : held) {
    if (const auto* entry = ComponentTypes::Find(name)) examples.push_back(entry->create());
  }
  std::vector<std::string_view> missing;
  for (const std::string_view type : ComponentTypes::Names()) {
    const auto* entry = ComponentTypes::Find(type);
    if (!madeByCode.contains(type) &&
        std::ranges::none_of(examples, [&](const auto& example) { return entry->matches(*example); }))
      missing.push_back(type);
  }
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(ContentTest, EveryAssetThatCodeMayAskForByNameLoads) {
  LoadEvery<Material>(".material.json");
  LoadEvery<Model>(".glb");
  LoadEvery<SpriteCollection>(".sprites.json");
  LoadEvery<Texture>(".png");
  LoadEvery<Texture>(".jpg");
}

}  // namespace
