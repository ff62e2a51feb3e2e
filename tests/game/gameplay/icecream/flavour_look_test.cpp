/*
 * Dresses renderers with ice cream flavours, draws the result into 128-pixel images and compares
 * those by colour. A picture can come straight from a flavour's record, or from a bake: a surface
 * is dressed, a camera photographs it, and the encoded file is saved under the container's id. The
 * tests follow that file through saving, loading, damage, failed writes and clearing. A bake is
 * not on disk when the call that starts it returns, so a test must finish the saving or run frames
 * before it reads the file.
 */
#include <chrono>

#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game/game_types.h"
#include "game/gameplay/icecream/bake_texture_helper.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/shell/save/icecream_save_data_manager.h"
#include "support/engine_test.h"

namespace {

using AddOn = AddOnSutffType;
using Helper = IcecreamTextureHelper;
using enum TasteType;
using testing::ElementsAre;

constexpr int kSide = 128;
// Both flavours belong to container 7 and so share one baked file. With a bake of one and the
// record of the other, a test can tell which of the two a picture came from.
const IcecreamContainerData kMintChip{7, {Mint}, {AddOn::Chocolate}, IcecreamBallType::A, 11};
const IcecreamContainerData kFruity{7, {Mango, Prunes}, {AddOn::Kiwi}, IcecreamBallType::B, 11};

Vec3 ColorAt(const Image& image, int x, int y) {
  const Color color = image.Pixel(x, y).ToColor();
  return {color.r, color.g, color.b};
}

/// What a texture looks like when it is drawn.
Image Drawn(std::shared_ptr<Texture> texture) {
  // Every source goes through the same unlit draw at the same size, so a 512-pixel bake and a
  // render texture can be compared pixel by pixel.
  Material material("shader/unlit");
  material.SetMainTexture(std::move(texture));
  RenderTexture target(kSide, kSide);
  target.Fill(material);
  return target.ReadPixels(PixelFormat::Rgb);
}

// Averages the whole picture, for comparing two whose patterns differ in shape. The image must be
// at least kSide pixels each way, as the loops do not ask for its size.
Vec3 MeanColor(const Image& image) {
  Vec3 sum(0);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) sum += ColorAt(image, x, y);
  }
  return sum / float(kSide * kSide);
}

/// The share of the pixels that plainly differ.
float Difference(const Image& a, const Image& b) {
  // Each comparison adds 0 or 1. A single channel has to be off by about 26 of 255 levels to
  // count, so a result of 0 means that no pixel differs plainly, not that the images are equal
  // byte for byte. A share of 0.02 is some 327 of the 16384 pixels.
  int count = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) count += glm::distance(ColorAt(a, x, y), ColorAt(b, x, y)) > 0.1F;
  }
  return float(count) / (kSide * kSide);
}

// The reference for the other pictures: it is drawn from the record, whatever file the container
// has.
Image LookOf(const IcecreamContainerData& flavour) { return Drawn(Helper::DrawBallTexture(flavour)); }

/// The share of the pixels that may plainly differ between a scoop's picture from a bake and from its record,
/// as both are kept in blocks. Two flavours differ in far more.
constexpr float kSameLook = 0.02F;

class FlavourLookTest : public EngineTest {
 protected:
  FlavourLookTest() {
    RegisterGameTypes();
    Helper();
    // The ball's renderer starts switched off so that a test can see dressing switch it on. The
    // step has no camera of its own and is pointed at the one in the bake template.
    Place(R"([
      {"name": "Tub", "components": {"MeshRenderer": {"mesh": "quad", "material": "material/flavour_tub"}}},
      {"name": "Ball", "components": {"MeshRenderer": {"enabled": false, "material": "material/flavour_ball"}}},
      {"name": "Bake", "template": "prefab/flavour_bake"},
      {"name": "Step", "components": {"BakeTextureHelper": {"overrideCamera": "Bake"}}}])");
  }

  // Runs a whole bake. The surface must be dressed first, because the picture is taken of what it
  // wears at that moment.
  void Bake(const IcecreamContainerData& flavour) {
    Helper::DressKitchenBall(At<Renderer>("Bake/Surface"), flavour);
    At<BakeTextureHelper>("Step").BakeTexture(
        Helper::GetBakedIcecreamTextureNameByContainerId(flavour.containerId));
    // Waits for the save, since BakeTexture returns before the file exists.
    At<BakeTextureHelper>("Step").FinishSaving();
  }

  /// The names of the textures in slots 1 to 3.
  static std::vector<std::string> Slots(const Material& material, const std::string& kind) {
    // A slot with no texture gives an empty string, which stays distinct from a slot that holds
    // the texture called "none".
    std::vector<std::string> names;
    for (const char* slot : {"1", "2", "3"}) {
      const auto& texture = material.GetTexture(kind + slot);
      names.push_back(texture ? texture->Name() : "");
    }
    return names;
  }
};

TEST_F(FlavourLookTest, OneTasteFillsTwoSlotsOfTheRenderersOwnMaterial) {
  Helper::DressTub(At<Renderer>("Tub"), kMintChip);
  const Material& tub = *At<Renderer>("Tub").SharedMaterial();
  // The pattern's name joins the ball type and the number of taste slots in use. A lone taste
  // fills two slots, so type A with Mint alone gives a2color.
  EXPECT_EQ(tub.GetTexture("_Channel"), Resources::Load<Texture>("texture/containertype/a2color"));
  EXPECT_EQ(tub.GetColor("_Color1"), Color::FromBytes(135, 225, 135));
  EXPECT_EQ(tub.GetColor("_Color2"), tub.GetColor("_Color1"));
  EXPECT_FALSE(tub.Has("_Color3"));
  EXPECT_THAT(Slots(tub, "_AddOn"), ElementsAre("chocolate", "none", "none"));
  // The loaded material must stay untouched: if dressing wrote to it, every renderer that shares
  // it would change flavour too.
  EXPECT_FALSE(Resources::Load<Material>("material/flavour_tub")->Has("_Color2"));

  Helper::DressKitchenBall(At<Renderer>("Ball"), kMintChip);
  const Material& ball = *At<Renderer>("Ball").SharedMaterial();
  EXPECT_TRUE(At<Renderer>("Ball").IsEnabled());
  EXPECT_EQ(ball.GetTexture("_Channel"), Resources::Load<Texture>("texture/balltype/a2color"));
  EXPECT_THAT(Slots(ball, "_Texture"), ElementsAre("mint", "mint", "none"))
      << "the third keeps the material's own, which a pattern of two tastes leaves unseen";
}

TEST_F(FlavourLookTest, OnlyTheFirstThreeOfEachKindShow) {
  // Four tastes and four add-ons go in, and Mocha and Coffee fall off the end. The doubled Tea
  // keeps both its slots, so repeats are not merged before the cut to three.
  Helper::DressKitchenBall(At<Renderer>("Ball"),
                           {.tasteTypes = {Tea, Tea, Peach, Mocha},
                            .addOnTypes = {AddOn::MMs, AddOn::ChocolateCookie, AddOn::Kiwi, AddOn::Coffee},
                            .ballType = IcecreamBallType::C});
  const Material& ball = *At<Renderer>("Ball").SharedMaterial();
  EXPECT_EQ(ball.GetTexture("_Channel"), Resources::Load<Texture>("texture/balltype/c3color"));
  EXPECT_THAT(Slots(ball, "_Texture"), ElementsAre("tea", "tea", "peach"));
  EXPECT_THAT(Slots(ball, "_AddOn"), ElementsAre("mms", "chocolatecookie", "kiwi"));
  // There is no pattern for four tastes, so the count has to be cut before the pattern is looked
  // up.
  EXPECT_EQ(Helper::GetBallTypeTexture(IcecreamBallType::C, 4), nullptr);
}

TEST_F(FlavourLookTest, EveryTasteLooksAlikeInTheTubAndOnTheBall) {
  for (const TasteType taste : kEnumValues<TasteType>) {
    if (taste == None) continue;
    const IcecreamContainerData flavour{.tasteTypes = {taste}};
    Helper::DressTub(At<Renderer>("Tub"), flavour);
    // The switch is set on a copy, so the material that the renderer wears keeps its own value.
    Material tub = *At<Renderer>("Tub").SharedMaterial();
    tub.SetFloat("_Unlit", 1);
    const auto picture = std::make_shared<RenderTexture>(kSide, kSide);
    picture->Fill(tub);
    // Tub and ball use different patterns, so their mean colours are compared rather than their
    // pixels.
    EXPECT_THAT(MeanColor(Drawn(picture)), IsNear(MeanColor(LookOf(flavour)), 0.02F)) << EnumName(taste);
  }
}

TEST_F(FlavourLookTest, NoAddOnHidesAnother) {
  const Image plain = LookOf({.tasteTypes = {Blueberry}});
  for (const AddOn addOn : kEnumValues<AddOn>) {
    if (addOn == AddOn::None) continue;
    const float one = Difference(plain, LookOf({.tasteTypes = {Blueberry}, .addOnTypes = {addOn}}));
    const float three =
        Difference(plain, LookOf({.tasteTypes = {Blueberry}, .addOnTypes = {addOn, addOn, addOn}}));
    EXPECT_GT(one, 0.05F) << EnumName(addOn);
    // If the three slots lay over one another, three of a kind would change little more than one
    // does. With a share of 0.06 for one, three must change more than 0.168.
    EXPECT_GT(three, 2.8F * one) << EnumName(addOn);
  }
}

TEST_F(FlavourLookTest, TheBakedFileServesItsTubUntilItIsCleared) {
  Bake(kFruity);
  const Image file = Image::Decode(Files::Read(data / "texture/7").value()).value();
  EXPECT_EQ(Vec2(file.Width(), file.Height()), Vec2(512));
  // The flavours must differ in over 0.4 of the pixels, or the next check would pass whichever of
  // them was drawn.
  ASSERT_GT(Difference(LookOf(kMintChip), LookOf(kFruity)), 20 * kSameLook);
  // The record says mint while the picture shows fruit: a readable file wins over the record.
  EXPECT_LT(Difference(Drawn(Helper::GetBallTexture(kMintChip)), LookOf(kFruity)), kSameLook);

  Helper::ClearBakedIcecreanTexture("7");
  EXPECT_FALSE(Files::Exists(data / "texture/7"));
  // With the file gone, loading by name gives plain white, as a name alone holds no record to draw
  // from.
  EXPECT_EQ(Difference(Drawn(Helper::LoadBakedIcecreamTexture("7")), Drawn(Texture::White())), 0);
}

TEST_F(FlavourLookTest, ThePictureIsEncodedWhileFramesGoOnAndItsFileWrittenInALaterOne) {
  BakeTextureHelper& step = At<BakeTextureHelper>("Step");
  Helper::DressKitchenBall(At<Renderer>("Bake/Surface"), kFruity);
  step.BakeTexture("7");
  EXPECT_FALSE(Files::Exists(data / "texture/7"));
  // The limit is in real time because RunFor counts game time. Without it, an encoding that never
  // ended would hang the test here instead of failing the check below.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (step.IsSaving() && std::chrono::steady_clock::now() < deadline) RunFor(1.0F / 60);
  EXPECT_FALSE(step.IsSaving());
  EXPECT_LT(Difference(Drawn(Helper::LoadBakedIcecreamTexture("7")), LookOf(kFruity)), kSameLook);

  Helper::DressKitchenBall(At<Renderer>("Bake/Surface"), kMintChip);
  step.BakeTexture("7");
  // The step goes while its second bake is still unsaved. Mint must then replace the fruit already
  // filed under 7, so a lost write would show as the older picture.
  At("Step").DestroyNow();
  EXPECT_LT(Difference(Drawn(Helper::LoadBakedIcecreamTexture("7")), LookOf(kMintChip)), kSameLook)
      << "a bake is written before its helper goes";
}

TEST_F(FlavourLookTest, AnAbsentOrDamagedFileIsMadeUpFromTheRecord) {
  // Nothing is baked yet, so both sides are drawn from the same record and no difference is
  // allowed.
  EXPECT_EQ(Difference(Drawn(Helper::GetBallTexture(kFruity)), LookOf(kFruity)), 0);
  Bake(kMintChip);
  // The file is cut to its first 500 bytes. It was baked from mint, so a result that matches fruit
  // shows that nothing of it was used.
  data.Write("texture/7", Files::Read(data / "texture/7").value().substr(0, 500));
  EXPECT_EQ(Difference(Drawn(Helper::GetBallTexture(kFruity)), LookOf(kFruity)), 0);
}

TEST_F(FlavourLookTest, AFailedWriteIsLoggedAndTheLookStillServes) {
  // A plain file named like the folder makes the write fail.
  data.Write("texture", "a file where the folder should be");
  Bake(kFruity);
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr(data / "texture/7")));
  EXPECT_LT(Difference(Drawn(Helper::LoadBakedIcecreamTexture("7")), LookOf(kFruity)), kSameLook);

  Files::Remove(data / "texture");
  // The new bake must also take the place of the picture kept from the failed write.
  Bake(kMintChip);
  EXPECT_LT(Difference(Drawn(Helper::LoadBakedIcecreamTexture("7")), LookOf(kMintChip)), kSameLook);

  // Blocks the folder again, so that the last bake has no file and the reset has just the copy in
  // memory to forget.
  Files::Remove(data / "texture");
  data.Write("texture", "a file where the folder should be");
  Bake(kFruity);
  IcecreamSaveDataManager::ResetGameData();
  EXPECT_EQ(Difference(Drawn(Helper::LoadBakedIcecreamTexture("7")), Drawn(Texture::White())), 0)
      << "a reset of the progress forgets the bakes that only memory held";
}

TEST_F(FlavourLookTest, BakesWithItsOwnCameraOrElseTheMainOne) {
  Place(R"([{"name": "Main", "tag": "MainCamera", "components": {"Camera": {"backgroundColor": "#ff0000"}}},
            {"name": "Own", "components": {"Camera": {}, "BakeTextureHelper": {}}},
            {"name": "Bare", "components": {"BakeTextureHelper": {}}}])");
  // A camera on the same object is taken before the main one is looked for.
  EXPECT_EQ(At<BakeTextureHelper>("Own").GetCamera(), &At<Camera>("Own"));
  At<BakeTextureHelper>("Bare").BakeTexture("1");
  At<BakeTextureHelper>("Bare").FinishSaving();
  // Nothing stands before the main camera, so its red background fills the bake and shows which
  // camera took it.
  EXPECT_EQ(Drawn(Helper::LoadBakedIcecreamTexture("1")).Pixel(3, 3), (Color32{255, 0, 0, 255}));
  // The main camera is merely borrowed. Left with a target, it would go on drawing into the
  // texture instead of the screen.
  EXPECT_EQ(At<Camera>("Main").targetTexture, nullptr);
}

}  // namespace
