/*
 * Checks that preferences survive a round trip through their file, and that bad files and failed
 * saves lose nothing. Reload drops what is in memory and reads the file again, which shows what
 * was really stored.
 */
#include "engine/io/preferences.h"

#include "engine/io/files.h"
#include "support/engine_test.h"

namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, APauseStoresValuesOfEachKind) {
  Preferences::SetString("name", "Grüße \"x\"");
  Preferences::SetInt("count", -7);
  Preferences::SetFloat("volume", 0.1F);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  engine.SetPaused(true);
  // Set after the pause had saved, so Reload must bring back -7.
  Preferences::SetInt("count", 99);
  Preferences::Reload();

  EXPECT_EQ(Preferences::GetString("name"), "Grüße \"x\"");
  EXPECT_EQ(Preferences::GetInt("count"), -7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1F);
  EXPECT_FALSE(Preferences::HasKey("gone"));
  // A value of another kind counts as absent and yields the default.
  EXPECT_EQ(Preferences::GetInt("name", 3), 3);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAside) {
  // Cut off, not an object, and an object with a value of no supported kind.
  for (const std::string text : {R"({"count": 5)", "[5]", R"({"count": {"nested": 5}})"}) {
    data.Write("preferences.json", text);
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("count")) << text;
    Preferences::SetInt("other", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::Read(data / "preferences.json.unreadable"), text);
    Files::Remove(data / "preferences.json.unreadable");
  }
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
  Preferences::SetInt("count", 5);
  // A folder in the place of the temporary file makes writing it fail.
  Files::MakeFolder(data / "preferences.json.tmp");
  std::error_code error;
  EXPECT_FALSE(Preferences::Save(error));
  EXPECT_EQ(error, std::errc::is_a_directory);
  Files::Remove(data / "preferences.json.tmp");
  // The failure must leave the value marked as unsaved, or this call would have nothing to write.
  EXPECT_TRUE(Preferences::Save(error));
  EXPECT_FALSE(error);
  Preferences::Reload();
  EXPECT_EQ(Preferences::GetInt("count"), 5);
}

}  // namespace
