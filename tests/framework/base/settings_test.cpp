/*
 * Drives the settings controller through its static calls and compares the reported status, the
 * change events and the stored JSON. A mute may be stored or temporary, and unmuting goes back to
 * the user's own choices in both cases. Defaults fill in what the stored text lacks, and the first
 * status question settles them.
 */
#include "engine/core/enum_names.h"
#include "engine/io/preferences.h"
#include "framework/base/base_test.h"
#include "framework/base/settings/kivo_game_settings.h"
#include "framework/base/settings/kivo_game_settings_controller.h"

namespace {

using namespace Kivo::Base;
using enum KivoGameSettingsModuleType;
using Controller = KivoGameSettingsController;
using testing::ElementsAre;
using testing::StartsWith;

class SettingsTest : public BaseTest {
 protected:
  static std::string OnDisk() {
    Preferences::Reload();
    return Preferences::GetString("settings");
  }
  static std::pair<bool, bool> SfxAndMusic() {
    return {Controller::GetModuleStatus(SFX), Controller::GetModuleStatus(MUSIC)};
  }
};

TEST_F(SettingsTest, UnmutingReturnsToTheStoredChoices) {
  Preferences::SetString("settings", R"({"musicEnabled": false, "stranger": 1})");
  Controller::OnSettingsDataChanged.Subscribe(this, [this] { heard.push_back("any"); });
  Controller::OnSettingsDataChangedWithType.Subscribe(
      this, [this](KivoGameSettingsModuleType type) { heard.emplace_back(EnumName(type)); });

  Controller::MuteAll(true);
  EXPECT_THAT(heard, ElementsAre("any", "MUSIC", "SFX"));
  EXPECT_THAT(OnDisk(), StartsWith(R"({"sfxEnabled":false,"musicEnabled":false,)"));
  Controller::UnMuteAll(false);
  // Sound was missing from the stored text and counts as on, music was stored as off; the mute
  // wrote false for both, yet the earlier choices return.
  EXPECT_EQ(SfxAndMusic(), std::pair(true, false));
}

TEST_F(SettingsTest, AChangeDuringATemporaryMuteStoresWhatTheUserChose) {
  Controller::MuteAll(false);
  Controller::ChangeModuleState(CUSTOM, true);
  EXPECT_EQ(OnDisk(), R"({"sfxEnabled":true,"musicEnabled":true,"crossPromotionEnabled":true,)"
                      R"("customEnabled":true,"resetProgressEnabled":true})");
  // The mute shows in the status only, while the text above kept true for both.
  EXPECT_EQ(SfxAndMusic(), std::pair(false, false));

  Controller::ChangeModuleState(MUSIC, false);
  Controller::ResetGameProgress();
  EXPECT_THAT(OnDisk(), StartsWith(R"({"sfxEnabled":true,"musicEnabled":false,)"));
  Controller::UnMuteAll(false);
  EXPECT_EQ(SfxAndMusic(), std::pair(true, false));
}

TEST_F(SettingsTest, TheCustomDefaultCountsWhenNothingReadableIsStored) {
  // The text is cut off, so its false for sound is not used and the defaults apply.
  Preferences::SetString("settings", R"({"sfxEnabled": false, )");
  Controller::SetupCustomToggle("First", true);
  Controller::SetupCustomToggle("Second", false);
  // The first default stays, while the title is taken from the latest call.
  EXPECT_TRUE(Controller::GetModuleStatus(CUSTOM));
  EXPECT_EQ(SfxAndMusic(), std::pair(true, true));
  EXPECT_EQ(KivoGameSettings::Instance().customToggleTitle, "Second");
  EXPECT_THAT(KivoGameSettings::uiModulePanelList, ElementsAre("custom"));
}

TEST_F(SettingsTest, TheCustomDefaultComesTooLateAfterAnyQuestion) {
  // Even a question without a boolean answer settles the settings, so the default given afterwards
  // is ignored.
  EXPECT_FALSE(Controller::GetModuleStatus(RESETGAME));
  EXPECT_EQ(Logged("Type is not used as boolean: RESETGAME"), 1);
  Controller::SetupCustomToggle("Vegetarian", true);
  EXPECT_FALSE(Controller::GetModuleStatus(CUSTOM));
}

}  // namespace
