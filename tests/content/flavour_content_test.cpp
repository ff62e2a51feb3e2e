/*
 * Goes through the values of three enums and checks that a texture can be loaded under the name
 * built from each one's folder and lower-case name. A value added to an enum is therefore checked
 * without a change here, and fails until its pictures exist.
 */
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "game/shell/save/save_data.h"
#include "support/engine_test.h"

namespace {

using FlavourContentTest = EngineTest;

/// Every picture from which the flavour looks are mixed: the "none" ones are optional.
TEST_F(FlavourContentTest, EveryTasteAddOnAndPatternHasItsPictures) {
  // Gives a plain yes or no, so one missing picture does not stop the check of the others.
  const auto exists = [](const std::string& name) { return Resources::Load<Texture>(name) != nullptr; };
  for (const TasteType taste : kEnumValues<TasteType>) {
    if (taste == TasteType::None) continue;
    for (const char* folder : {"tastetype", "icecreamtexture"})
      EXPECT_TRUE(exists(fmt::format("texture/{}/{}", folder, ToLower(EnumName(taste)))));
  }
  for (const AddOnSutffType addOn : kEnumValues<AddOnSutffType>) {
    if (addOn == AddOnSutffType::None) continue;
    EXPECT_TRUE(exists(fmt::format("texture/decoration/{}", ToLower(EnumName(addOn)))));
  }
  for (const IcecreamBallType pattern : kEnumValues<IcecreamBallType>) {
    if (pattern == IcecreamBallType::None) continue;
    for (const char* folder : {"balltype", "containertype"}) {
      // Each pattern needs a picture for two colours and one for three, with names ending in
      // "2color" and "3color".
      for (const int colours : {2, 3})
        EXPECT_TRUE(exists(fmt::format("texture/{}/{}{}color", folder, ToLower(EnumName(pattern)), colours)));
    }
  }
}

}  // namespace
