#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/app.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/scene/levels.h"
#include "engine/scene/template.h"
#include "game/shell/sound/sound_manager.h"
#include "support/engine_test.h"
#include "toolkit/interaction/audio/audio_volume_control.h"

namespace {

constexpr std::string_view kCustomerSounds =
    "hello firstball amazing#2 jump sad leftfoot rightfoot chew#3 eatvariation#3 lick#2 burp#8 yummy "
    "laugh#2 random#2 byebye#2";

/// What the game asks of each dictionary. "chew#3" stands for "chew1" to "chew3".
const std::map<std::string, std::string_view> kSoundsAskedFor = {
    {"pig", kCustomerSounds},
    {"hippo", kCustomerSounds},
    {"bear", kCustomerSounds},
    {"cow", kCustomerSounds},
    {"intro",
     "music buscome horn tumbohello#2 piglick hippolick pighappy hippohappy hippolaugh#2 foot pigsound "
     "pigjump hipporun"},
    {"shop",
     "music done pickball ballbuild#4 ballvariation#2 balldrop poursyrup poursprinkle confetti coinone "
     "cointwo coinseveral coinsondrawer draweropen drawerclose"},
    {"kitchen", "music pickball ballbuild#4 blenderopen blenderclose blendstart blendloop blendend"},
    {"ui", "home done"},
    {"balleffect", "ball#9 taste#7"},
    {"syrupeffect", "syrup#9"},
    {"sprinkleeffect", "sprinkle#9"},
    {"decorationeffect", "decoration#9 addon#7"},
};

std::vector<std::string> SpeltOut(std::string_view list) {
  std::vector<std::string> names;
  for (const std::string_view word : Split(list, ' ')) {
    const auto parts = Split(word, '#');
    if (parts.size() == 1) {
      names.emplace_back(word);
    } else {
      for (char number = '1'; number <= parts[1][0]; ++number)
        names.push_back(std::string(parts[0]) + number);
    }
  }
  return names;
}

class SoundContentTest : public EngineTest {
 protected:
  SoundContentTest() { App::RegisterTypes(); }

  static float Length(std::string_view clip) { return Resources::Require<AudioClip>(clip)->Length(); }
};

TEST_F(SoundContentTest, EveryDictionaryPlaysEverySoundThatTheGameAsksOfIt) {
  for (const auto& [dictionary, sounds] : kSoundsAskedFor) {
    Resources::Require<Template>("prefab/sounds/" + dictionary)->Instantiate();
    for (const std::string& sound : SpeltOut(sounds)) {
      SCOPED_TRACE(fmt::format("{}/{}", dictionary, sound));
      const AudioSource* source = SoundManager::Play(sound, dictionary);
      ASSERT_NE(source, nullptr);
      EXPECT_TRUE(source->IsPlaying());
      EXPECT_EQ(source->Get<AudioVolumeControl>()->isMusic, sound == "music");
    }
  }
}

// Each step starts its own "music" through the sound service. The scene music would play a clip named after
// the level on top of it.
TEST_F(SoundContentTest, EveryStepHasATuneOfHalfAMinuteAndNoLevelHasSceneMusic) {
  for (const char* step : {"intro", "shop", "kitchen"})
    EXPECT_GE(Length(fmt::format("sound/{}/music", step)), 30) << step;
  const std::vector<std::string> clips = Resources::List(".ogg");
  for (const std::string& level : Levels::Names())
    EXPECT_EQ(std::ranges::count(clips, "music/" + level), 0) << level;
}

// The blender starts its loop a second after the run-up, and on release stops the loop only if the run-up
// is over. It enters the run-down up to a second in.
TEST_F(SoundContentTest, TheBlenderRunsUpWithinASecondAndRunsDownForLonger) {
  EXPECT_THAT(Length("sound/kitchen/blendstart"), testing::AllOf(testing::Gt(0.95F), testing::Lt(1)));
  EXPECT_GT(Length("sound/kitchen/blendend"), 1);
}

}  // namespace
