/*
 * Operates the test mode panel and the developer console through touches and key events, as a
 * player would. The fixture stores test mode as on, builds the framework and gives the panel time
 * to appear; its helpers then wait after a gesture so that animations can end. The checks compare
 * labels, positions and scales in the scene with the flag and tier that test mode keeps.
 */
#include "engine/core/application.h"
#include "engine/ui/rect_transform.h"
#include "framework/base/kivo_base.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/testmode/kivo_base_test_mode.h"
#include "overlay_test.h"
#include "platform/dev_console.h"
#include "platform/keyboard.h"

using namespace Kivo::Base;
using testing::HasSubstr;

namespace {

class TestModeControlsTest : public OverlayTest {
 protected:
  TestModeControlsTest() {
    // Stored before the framework is built, so that it starts with test mode on.
    KivoBaseTestModeDataManager::SaveData({.isTestModeEnabled = true});
    KivoBase::Instance();
    RunFor(1.5F);
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    RunFor(3);
  }

  void Drag(Vec2 to) {
    // The drag starts on a button, which must not take it for a click.
    Down(PointOf("Tiers/Selected"));
    MoveTo(to);
    Up();
    RunFor(3);
  }

  /// The anchored position, and the turn in degrees from 0 to 360.
  static Vec3 Dock() {
    return {At<RectTransform>("Panel").anchoredPosition, At("Panel").LocalEulerAngles().z};
  }
  static bool IsListOpen() { return At("Tiers/Staging").LocalScale().x > 0.5F; }

  // Fetched before the constructor's body runs, thus before the flag is stored.
  KivoBaseTestMode& testMode = KivoBaseTestMode::Instance();
};

TEST_F(TestModeControlsTest, TheToggleShowsTheFlagAndCloseTakesAllAway) {
  EXPECT_EQ(TextAt("Toggle/Label"), "Test Mode:\nOn");
  TapAndWait("Toggle");
  EXPECT_FALSE(testMode.IsEnabled());
  EXPECT_EQ(TextAt("Toggle/Label"), "Test Mode:\nOff");
  TapAndWait("Toggle");
  EXPECT_TRUE(At("DevConsole/Open").IsActive());
  EXPECT_TRUE(TouchReachesTheGame());

  TapAndWait("Panel/Close");
  EXPECT_FALSE(At("Panel").IsActive() || At("DevConsole/Open").IsActive());
  EXPECT_TRUE(testMode.IsEnabled());
}

TEST_F(TestModeControlsTest, OnlyANewTierBringsTheNoticeWhichStoresItAndQuits) {
  TapAndWait("Tiers/Selected");
  EXPECT_TRUE(IsListOpen());
  // Production is already the tier, so choosing it only closes the list.
  TapAndWait("Tiers/Production");
  EXPECT_FALSE(IsListOpen() || KivoGenericMessagePopUp::IsActiveAndVisible());

  TapAndWait("Tiers/Selected");
  TapAndWait("Tiers/Staging");
  EXPECT_EQ(TextAt("Selected/Label"), "Tier:\nStaging");
  EXPECT_THAT(TextAt("Message"), HasSubstr("set to the Staging tier."));
  // The choice is shown at once, but quitting waits for the notice's button.
  EXPECT_FALSE(At("Panel").IsActive() || Application::IsQuitting());
  Tap("First");
  EXPECT_EQ(KivoBaseTestModeDataManager::LoadData().testModeTierType, KivoBaseTestModeTierType::Staging);
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(TestModeControlsTest, ADraggedPanelDocksAtTheNearestEdgeWithoutAClick) {
  Drag({0.6F, 0.9F});
  // A drop near the top docks unturned; at the right or left edge the panel turns by 270 or 90
  // degrees.
  EXPECT_THAT(Dock(), IsNear(Vec3(49, 0, 0), 1));
  Drag({0.95F, 0.02F});
  EXPECT_THAT(Dock(), IsNear(Vec3(384, -796, 270), 1));
  Drag({0.1F, 0.5F});
  EXPECT_THAT(Dock(), IsNear(Vec3(-384, -484, 90), 1));
  EXPECT_FALSE(IsListOpen());
}

TEST_F(TestModeControlsTest, ThePanelKeepsClearOfTheConsoleAndIsDeafUnderAMaximisedOne) {
  TapAndWait("DevConsole/Open");
  const Vec3 below = Dock();
  EXPECT_LE(UiFrame::Of(At("Panel")).ScreenBounds().Max().y, UiFrame::Of(At("Window")).ScreenBounds().y + 1);

  TapAndWait("Window/Resize");
  TapAndWait("Toggle");
  Drag({0.9F, 0.3F});
  EXPECT_TRUE(testMode.IsEnabled());
  // Under the maximised window neither the tap nor the drag has an effect.
  EXPECT_EQ(Dock(), below);

  TapAndWait("Window/Hide");
  EXPECT_THAT(Dock(), IsNear(Vec3(0), 1));
}

TEST_F(TestModeControlsTest, TheConsoleShowsTheLogWithoutMarkUpAndTakesCommandsWhileOpen) {
  const auto lastRow = [this] {
    RunFrames();
    return At("Rows").GetAllInChildren<UiText>().back()->text;
  };
  Keyboard::OnText.Raise("unheard");
  Tap("DevConsole/Open");
  Log::Info("<color=orange>Tag</color>: news");
  EXPECT_EQ(lastRow(), "Tag: news");

  // Backspace must remove the whole é, two bytes in UTF-8, and the text sent before opening must
  // not be there; otherwise Enter would not find the command help.
  Keyboard::OnText.Raise("helpé");
  Keyboard::OnBackspace.Raise();
  Keyboard::OnEnter.Raise();
  EXPECT_THAT(lastRow(), HasSubstr("Commands:"));
}

}  // namespace
