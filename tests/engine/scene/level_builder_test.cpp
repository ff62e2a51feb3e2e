/*
 * Checks how JSON entries and templates become scene objects. The fixture registers the Jar
 * component, whose fields cover references, a colour, a nested struct, a template and listeners,
 * and writes a jar template with a Lid child. The tests place entries that use or override it and
 * read the fields back, or expect a ContentError and an empty scene.
 */
#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"
#include "engine/scene/component_types.h"
#include "engine/scene/listeners.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

BOOST_DEFINE_ENUM_CLASS(Size, Small, Large)

struct Filling {
  // The template sets just the size, so this default has to survive reading and shows up as 1 in
  // the written data.
  int count = 1;
  Size size = Size::Small;
};
BOOST_DESCRIBE_STRUCT(Filling, (), (count, size))

struct Jar : Component {
  static void Describe(Type<Jar>& type) {
    type.Field("lid", &Jar::lid).Field("neighbour", &Jar::neighbour).Field("color", &Jar::color);
    type.Field("filling", &Jar::filling).Field("spare", &Jar::spare).Field("onOpen", &Jar::onOpen);
  }

  // Keeps the position seen on waking, as a later look could not tell whether the copy was placed
  // before or after Awake.
  void Awake() override { positionAtAwake = Object().Position(); }

  Ref<SceneObject> lid;
  Ref<Jar> neighbour;
  Color color;
  Filling filling;
  std::shared_ptr<Template> spare;
  Listeners onOpen;
  Vec3 positionAtAwake{0};
};

class LevelBuilderTest : public EngineTest {
 protected:
  LevelBuilderTest() {
    ComponentTypes::Add<Jar>("Jar");
    resources.Write("jar.template.json", R"({
      "name": "Jar", "scale": 2,  // comments are allowed
      "components": {"Jar": {"lid": "Lid", "color": "#ff0000", "filling": {"size": "Large"}}},
      "children": [{"name": "Lid", "position": [0, 1, 0]}]})");
  }
};

TEST_F(LevelBuilderTest, PlacedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
  // A names B, which comes later in the list, so references can be resolved only once both objects
  // exist. "find" changes the Lid that the template brought along instead of adding a second one.
  Place(R"([{"name": "A", "template": "jar", "components": {"Jar": {"neighbour": "B"}}},
            {"name": "B", "template": "jar", "layer": "ui", "components": {"Jar": {"color": [0, 0, 1]}},
             "children": [{"find": "Lid", "position": [0, 3, 0]}]}])");
  const Jar& a = At<Jar>("A");
  const Jar& b = At<Jar>("B");

  EXPECT_EQ(a.lid->Path(), "A/Lid");
  EXPECT_EQ(b.lid->Path(), "B/Lid");
  EXPECT_EQ(a.neighbour, &b);
  EXPECT_EQ(a.color, (Color{1, 0, 0}));
  EXPECT_EQ(b.color, (Color{0, 0, 1}));
  EXPECT_EQ(WriteData(b.filling), R"({"count":1,"size":"Large"})");
  // The local height of 3 is doubled by the template's scale of 2.
  EXPECT_EQ(b.lid->Position(), Vec3(0, 6, 0));
  EXPECT_EQ(b.lid->layer, Layer("ui"));
}

TEST_F(LevelBuilderTest, ACopyIsInPlaceBeforeItWakes) {
  SceneObject& shelf = Scene::Create("Shelf");
  shelf.SetPosition({5, 0, 0});
  const SceneObject& copy =
      Resources::Load<Template>("jar")->Instantiate({.parent = &shelf, .position = Vec3(1, 2, 3)});
  // The given position counts in the world: taken as local to the shelf at x = 5, it would have
  // come out as (6, 2, 3).
  EXPECT_EQ(copy.Get<Jar>()->positionAtAwake, Vec3(1, 2, 3));
  EXPECT_EQ(copy.Get<Jar>()->lid->Path(), "Shelf/Jar/Lid");
}

TEST_F(LevelBuilderTest, EveryFaultNamesItsPlaceAndLeavesNothingBehind) {
  // A template built on itself has to end in an error and not in endless recursion.
  resources.Write("loop.template.json", R"({"template": "loop"})");
  const std::pair<const char*, const char*> cases[] = {
      {R"("components": {"Jug": {}})", "test: A: there is no component type \"Jug\""},
      {R"("components": {"Jar": {"colour": 1}})", "test: A: Jar: colour: no such field"},
      {R"("components": {"Jar": {"lid": "Cap"}})", "test: A: Jar: lid: there is no object \"Cap\""},
      {R"("components": {"Jar": {"spare": "jug"}})", "Jar: spare: there is no resource \"jug\""},
      {R"("components": {"Jar": {"filling": {"size": "Huge"}}})", "filling: size: \"Huge\" is none of Small"},
      {R"("components": {"Jar": {"onOpen": [{"target": ".", "method": "Pop"}]}})", "has no method \"Pop\""},
      {R"("position": [1, 2])", "test: A: position: expected 3 numbers"},
      {R"("layer": "sky")", "there is no layer \"sky\""},
      {R"("positon": 1)", "unknown key \"positon\""},
      {R"("template": "loop")", "holds itself"},
  };
  for (const auto& [keys, message] : cases) {
    // Doubled braces are literal ones for fmt; the single pair takes the keys under test.
    const std::string entries = fmt::format(R"([{{"name": "A", {}}}])", keys);
    EXPECT_THAT([&] { Place(entries); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
  // Placement had already begun when these errors arose, so whatever it had created must be gone
  // again.
  EXPECT_EQ(SceneObject::Count(), 0);
}

}  // namespace
