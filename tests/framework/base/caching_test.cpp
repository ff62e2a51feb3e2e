/*
 * Drives the file cache and its registry from both sides. Files are written through the cacher or
 * planted under KivoBaseCacher/<key>/<name>.kvc, while the registry is planted as JSON in the
 * preferences. Tests that plant either do so before their first call to an Instance(), because the
 * clean-up and the matching happen at that start. The last test needs no engine and checks the
 * time format that registry entries carry.
 */
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "framework/base/base_test.h"
#include "framework/base/caching/kivo_base_cacher.h"

namespace {

using namespace Kivo::Base;
using namespace std::chrono_literals;
using std::chrono::days;
using testing::ElementsAre;

class CachingTest : public BaseTest {
 protected:
  static std::string Ago(CacheTime::duration age) { return FormatCacheTime(CacheTimeNow() - age); }
  static void StoreRegistry(std::string_view json) {
    Preferences::SetString(KivoBaseCacherRegistry::GetPrefsKey(), json);
  }
};

TEST_F(CachingTest, AFileIsReadBackInALaterFrameAndRegisteredAtThePause) {
  // The explicit length keeps the zero byte: built from the literal alone, the string would end
  // there and be empty.
  const std::string name = "a%20b.png?v=1#top", bytes("\0\xff", 2);
  KivoBaseCacher& cacher = KivoBaseCacher::Instance();
  ASSERT_TRUE(cacher.WriteToCache("Key", name, "old"));
  ASSERT_TRUE(cacher.WriteToCache("Key", name, bytes));

  const auto note = [this](const std::optional<std::string>& read) {
    heard.push_back(read.value_or("nothing"));
  };
  // True means only that the read was accepted. The callback comes in a later frame, so nothing is
  // heard yet.
  EXPECT_TRUE(cacher.ReadFromCache("Key", name, note));
  EXPECT_THAT(heard, ElementsAre());
  RunFrames();
  // The pause is what saves the registry. Reloading the preferences first makes sure that the name
  // is found in what was stored.
  engine.SetPaused(true);
  Preferences::Reload();
  EXPECT_THAT(Preferences::GetString(KivoBaseCacherRegistry::GetPrefsKey()), testing::HasSubstr(name));
  engine.SetPaused(false);

  EXPECT_TRUE(cacher.ReadFromCache("Key", name, note));
  // The accepted read is still waiting when its file goes, so its callback gets an empty optional.
  // The refused read calls nothing, which leaves two entries and not three.
  cacher.ClearCache("Key");
  EXPECT_FALSE(cacher.ReadFromCache("Key", name, note));
  RunFrames();
  EXPECT_THAT(heard, ElementsAre(bytes, "nothing"));
}

TEST_F(CachingTest, TheStartDropsOldFilesAndMatchesTheRegistryToTheDisk) {
  // "old" is registered past the 14 days and is deleted, "recent" at 13 days stays, "stray" is on
  // disk alone and gets registered, and "lost" is registered without a file and is forgotten.
  for (const char* file : {"old.kvc", "recent.kvc", "stray.kvc", "half.kvc.tmp"})
    data.Write(fmt::format("KivoBaseCacher/Key/{}", file), "x");
  data.Write("KivoBaseCacher/Other/notes.txt", "x");
  Files::MakeFolder(data / "KivoBaseCacher/Empty");
  StoreRegistry(fmt::format(R"({{"Key": {{"old": "{0}", "recent": "{1}", "lost": "{1}"}}}})",
                            Ago(days(14) + 1min), Ago(days(13))));

  KivoBaseCacher::Instance();
  EXPECT_THAT(KivoBaseCacherRegistry::Instance().GetRegisteredFileNames("Key"),
              ElementsAre("recent", "stray"));
  EXPECT_FALSE(Files::Exists(data / "KivoBaseCacher/Key/old.kvc"));
  EXPECT_FALSE(Files::Exists(data / "KivoBaseCacher/Empty"));
  EXPECT_TRUE(Files::Exists(data / "KivoBaseCacher/Other/notes.txt"));
}

TEST_F(CachingTest, AnUnreadableRegistryIsRebuiltFromTheDisk) {
  data.Write("KivoBaseCacher/Key/file.kvc", "x");
  // "yesterday" is no cache time, yet the file must still be found, by looking at the disk.
  StoreRegistry(R"({"Key": {"file": "yesterday"}})");
  EXPECT_TRUE(KivoBaseCacher::Instance().IsCached("Key", "file"));
}

TEST_F(CachingTest, NoNameLeadsOutOfTheCacheNotEvenFromTheRegistry) {
  data.Write("victim.kvc", "x");
  data.Write("KivoBaseCacher/Key/file.kvc", "x");
  // Joined to the cache folder, both entries would lead to victim.kvc, and at 99 days they are old
  // enough to be deleted.
  StoreRegistry(
      fmt::format(R"({{"..": {{"victim": "{0}"}}, "Key": {{"../../victim": "{0}"}}}})", Ago(days(99))));
  KivoBaseCacher& cacher = KivoBaseCacher::Instance();
  EXPECT_TRUE(Files::Exists(data / "victim.kvc"));

  for (const std::string& name : std::vector<std::string>{"", ".", "..", "a/b", "a\\b", {"a\0b", 3}}) {
    EXPECT_FALSE(cacher.WriteToCache("Key", name, "x")) << name;
    EXPECT_FALSE(cacher.WriteToCache(name, "file", "x")) << name;
  }
}

TEST(CacheTime, IsLocalTimeWithSevenDigitsAndItsOffset) {
  // POSIX counts this offset westwards, so 3:30 means UTC-03:30. 14:03:09+02:00 is 12:03:09 UTC
  // and so 08:33:09 local time.
  setenv("TZ", "NST3:30", 1);
  tzset();
  const auto time = ParseCacheTime("2024-05-17T14:03:09.0034567+02:00");
  ASSERT_TRUE(time);
  EXPECT_EQ(FormatCacheTime(*time), "2024-05-17T08:33:09.0034567-03:30");
  EXPECT_EQ(ParseCacheTime(FormatCacheTime(*time)), time);
}

}  // namespace
