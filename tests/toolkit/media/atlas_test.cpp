/*
 * Loads small atlases written by the fixture and checks how long their textures live, who shares
 * them and when they are reloaded. Most tests go through Load, which gives each request its own
 * material and notes every callback in `served`. Later tests reach the same loader through
 * SpriteTextureLoader components, and the last one checks how such components hold up a scene
 * change.
 */
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/levels.h"
#include "platform/device.h"
#include "support/engine_test.h"
#include "toolkit/media/atlas/binary_atlas_loader.h"
#include "toolkit/media/atlas/sprite_texture_loader.h"
#include "toolkit/media/loader/loader.h"
#include "toolkit/media/media_types.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Unlike "a" and "b", which are served before Load returns, this atlas arrives some frames later.
constexpr const char* kStreamed = "sprites/example_stars";

class AtlasTest : public EngineTest {
 protected:
  AtlasTest() {
    RegisterMediaTypes();
    // Both files hold the same kind of PNG data; they differ in folder entry and extension, so "a"
    // and "b" cover the two forms of an atlas.
    for (const char* file : {"a.png", "b.bytes"}) {
      resources.Write(fmt::format("binaryatlases/{}", file), Image(2, 2).EncodePng());
    }
  }

  std::shared_ptr<Material> Load(const std::string& name, bool permanent = false, bool readable = false) {
    auto material = std::make_shared<Material>("shader/sprite");
    // The number is drawn when the callback is made, not when it runs. An entry in `served`
    // therefore names the request, and the order of the entries shows the order of serving.
    BinaryAtlasLoader::Load(material, name, permanent, readable,
                            [this, order = ++loads](Material&, const std::string&, bool isReload) {
                              served.push_back(fmt::format("{}{}", order, isReload ? " again" : ""));
                            });
    return material;
  }

  void PauseAndResume() {
    engine.SetPaused(true);
    engine.SetPaused(false);
  }

  int loads = 0;
  std::vector<std::string> served;
};

TEST_F(AtlasTest, LoadsOfOneNameShareTheTextureAndLoseItTogether) {
  const auto first = Load("b", false, true);
  const auto second = Load("b");
  const auto other = Load("a");
  EXPECT_THAT(served, ElementsAre("1", "2", "3"));
  EXPECT_EQ(first->MainTexture(), second->MainTexture());
  // The second request did not ask for a readable texture; it gets one because it shares what the
  // first request loaded.
  EXPECT_TRUE(second->MainTexture()->IsReadable());

  BinaryAtlasLoader::UnloadForMaterial(*second);
  EXPECT_FALSE(first->MainTexture());
  EXPECT_TRUE(other->MainTexture());
  // After the unload nothing is left to share, so this request's own flag decides.
  EXPECT_FALSE(Load("b")->MainTexture()->IsReadable());
}

TEST_F(AtlasTest, AStreamingFileServesThoseWhoWaitInOrderUnlessItIsUnloadedFirst) {
  const auto abandoned = Load(kStreamed);
  // Drops request 1 while it still waits. Its callback must not run later, which is why `served`
  // starts with "2".
  BinaryAtlasLoader::UnloadAtlases(false);
  const auto first = Load(kStreamed);
  const auto second = Load(kStreamed);
  EXPECT_THAT(served, IsEmpty());
  RunFrames(2);
  EXPECT_THAT(served, ElementsAre("2", "3"));
  EXPECT_TRUE(first->MainTexture());
  EXPECT_FALSE(abandoned->MainTexture());
  EXPECT_FALSE(Scene::FindObject("BinaryAtlasRequestMonitor"));
}

TEST_F(AtlasTest, ABrokenOrAbsentAtlasIsLoggedAndNotServed) {
  resources.Write("binaryatlases/torn.png", "no picture");
  resources.Write("binaryatlases/worn.png", "no picture");
  resources.Write("binaryatlases/mashed.bytes", "no picture");
  // Two of the four names are read ahead first, so that failure is covered both with and without
  // that step.
  BinaryAtlasLoader::ReadAhead("worn");
  BinaryAtlasLoader::ReadAhead("absent");
  for (const char* name : {"torn", "worn", "mashed", "absent"}) {
    const auto material = Load(name);
    RunFrames(2);
    EXPECT_FALSE(material->MainTexture());
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("Couldn't load"), HasSubstr(name))));
  }
  EXPECT_THAT(served, IsEmpty());
}

TEST_F(AtlasTest, OnlyPermanentAtlasesOutliveTheLevel) {
  const auto passing = Load("a");
  // Asking for permanence does not upgrade an atlas that is already loaded as passing: this
  // material loses its texture with the level too.
  const auto joined = Load("a", true);
  const auto lasting = Load("b", true);
  Levels::Load("empty");
  RunFrames();
  EXPECT_FALSE(joined->MainTexture());
  EXPECT_TRUE(lasting->MainTexture());
}

TEST_F(AtlasTest, AResumeReloadsOnAndroidButNotOnAKindle) {
  const auto first = Load("a", true);
  const auto second = Load("a");
  const auto before = first->MainTexture();
  // Neither this resume, on the default system, nor the next, on an Android device whose model
  // contains "KINDLE", may replace the texture.
  PauseAndResume();
  Device::system = Device::System::Android;
  Device::model = "A KINDLE";
  PauseAndResume();
  EXPECT_EQ(first->MainTexture(), before);

  Device::model = "Phone";
  PauseAndResume();
  EXPECT_THAT(served, ElementsAre("1", "2", "1 again", "2 again"));
  // Spares permanent atlases. The second request was not permanent, but it shares the first one's
  // atlas and so keeps the reloaded texture.
  BinaryAtlasLoader::UnloadAtlases(false);
  EXPECT_TRUE(second->MainTexture());
  EXPECT_NE(second->MainTexture(), before);
}

TEST_F(AtlasTest, AnAmazonBuildKeepsDecodedAtlasesReadableOnOtherDevices) {
  const std::string settings = *Resources::ReadBytes("KivoRuntimeSettings.json");
  // Cuts the settings at their last brace and appends one more key. The leading comma relies on
  // the object having at least one member already.
  resources.Write("KivoRuntimeSettings.json",
                  settings.substr(0, settings.rfind('}')) + R"(, "Platform": "Amazon"})");
  // Load asks for no readable texture, so a readable one comes from the build's platform. The
  // lower-case names turn that off, while "Kindle" with a capital does not.
  for (const auto& [model, readable] :
       {std::pair("Kindle", true), {"a kindle", false}, {"amazon 7", false}}) {
    Device::model = model;
    EXPECT_EQ(Load("b")->MainTexture()->IsReadable(), readable) << model;
    // Without this the next model would share the texture loaded for the previous one.
    BinaryAtlasLoader::UnloadAtlases(true);
  }
}

TEST_F(AtlasTest, ATextureLoaderUnloadsWhatItDoesNotListAsPermanent) {
  for (const char* file : {"a.sprites.json", "b.sprites.json"})
    resources.Write(file, R"({"size": [2, 2], "sprites": {}})");
  // The null in the list must be passed over without stopping the load of "b" after it.
  Place(R"([{"name": "Atlases", "components": {"SpriteTextureLoader": {
    "collectionsToLoad": ["a", null, "b"], "permanentCollections": ["b"], "readableCollections": ["b"]}}}])");
  RunFrames();
  const auto a = Resources::Load<SpriteCollection>("a");
  const auto b = Resources::Load<SpriteCollection>("b");
  EXPECT_TRUE(a->material->MainTexture());
  // Destroying the loader takes the texture of "a" with it, while "b" stays because it is listed
  // as permanent.
  At("Atlases").DestroyNow();
  EXPECT_FALSE(a->material->MainTexture());
  EXPECT_TRUE(b->material->MainTexture()->IsReadable());
}

// Makes every load readable by replacing the two-argument AddLoad. The using-declaration is needed
// because an override hides the base's other overloads of that name, among them the one-argument
// form the test calls.
class ReadableTextureLoader : public SpriteTextureLoader {
 public:
  using SpriteTextureLoader::AddLoad;
  void AddLoad(const SpriteCollection* collection, bool permanent) override {
    SpriteTextureLoader::AddLoad(collection, permanent, true);
  }
};

TEST_F(AtlasTest, TheShortFormsOfAddLoadReachWhatADerivedLoaderReplaces) {
  resources.Write("b.sprites.json", R"({"size": [2, 2], "sprites": {}})");
  const auto b = Resources::Load<SpriteCollection>("b");
  Scene::Create("Loader").Add<ReadableTextureLoader>().AddLoad(b.get());
  EXPECT_TRUE(b->material->MainTexture()->IsReadable());
}

// Counts as still loading until a test sets `done`.
class SlowTextureLoader : public SpriteTextureLoader {
 public:
  bool isDoneLoading() const override { return done; }
  bool done = false;
};

TEST_F(AtlasTest, TheLoaderHoldsItsCurtainForTextureLoadersAndThenForTheExternalCheck) {
  int asked = 0;
  bool ready = false;
  // The comma operator counts the question and then answers with `ready`.
  Loader::externalLoadCompleteCheck = [&] { return ++asked, ready; };
  Loader::LoadScene("empty");
  // A load requested while another is under way is dropped, so "empty" remains the loading scene.
  Loader::LoadScene("ignored");
  RunFor(2);
  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_EQ(Loader::GetLoadingScene(), "empty");

  // Puts an unfinished texture loader into the scene during the second load; the first load had
  // none.
  Loader::OnLoadAdditionalScenes.Subscribe(this, [] { Scene::Create("Slow").Add<SlowTextureLoader>(); });
  Loader::LoadScene("empty");
  RunFor(2);
  // Still zero after both loads: the first ended without asking although `ready` was false, and
  // the second waits for its texture loader before it asks.
  EXPECT_EQ(asked, 0);
  At<SlowTextureLoader>("Slow").done = true;
  RunFor(2);
  EXPECT_TRUE(Loader::IsLoading());
  // The texture loader is done by now, so the external check was the last thing holding the
  // curtain.
  ready = true;
  RunFor(1);
  EXPECT_FALSE(Loader::IsLoading());
  EXPECT_FALSE(Scene::Find<Loader>());
}

}  // namespace
