/*
 * Checks sound playback by name, from single dictionaries to the tunes that the effect helper
 * plays note by note. Sound dictionaries are created from templates and found by SoundManager, in
 * the order of their registration when no dictionary is named. Most tests make requests and then
 * compare the clips that Audio reports as started; taking that list also empties it, so a later
 * check sees just what is new. DynamicSoundLoader adds sounds that are loaded while the listener
 * is near, and the melody tests follow one position shared by the shop and kitchen tunes.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/missing.h"
#include "engine/scene/template.h"
#include "game/shell/sound/icecream_sound_effect_helper.h"
#include "game/shell/sound/sound_dictionary_container.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/sound/sound_types.h"
#include "support/engine_test.h"
#include "toolkit/interaction/interaction_types.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public EngineTest {
 protected:
  SoundTest() {
    RegisterInteractionTypes();
    RegisterSoundTypes();
  }

  static SceneObject& AddDictionary(const std::string& name) {
    return Resources::Require<Template>("prefab/sounds/" + name)->Instantiate();
  }
};

class SoundManagerTest : public SoundTest {
 protected:
  // The order matters: shop is registered before kitchen and so is asked first when a sound is
  // requested without a dictionary.
  SoundManagerTest() {
    AddDictionary("shop");
    AddDictionary("kitchen");
    RunFrames();
  }

  static AudioSource& Music() { return At<AudioSource>("ShopSounds/music"); }
};

TEST_F(SoundManagerTest, SoundNamesIgnoreCaseAndTheFirstRegisteredDictionaryAnswersForAny) {
  SoundManager::PlayOneShot("PickBall", "kitchen");
  SoundManager::PlayOneShot("pickball");
  // The shop has no such sound, so the search has to go on to the kitchen.
  SoundManager::PlayOneShot("blenderopen");
  At("ShopSounds").DestroyNow();
  SoundManager::PlayOneShot("pickball");
  EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("sound/kitchen/pickball", "sound/shop/pickball",
                                                     "sound/kitchen/blenderopen", "sound/kitchen/pickball"));
}

TEST_F(SoundManagerTest, ASoundPlayedInVainIsNotedButNotLogged) {
  // Dictionary names, unlike sound names, are matched by case: "Shop" finds nothing, although
  // "shop" does have this sound.
  EXPECT_EQ(SoundManager::Play("done", "Shop"), nullptr);
  SoundManager::PlayOneShot("moo");
  SoundManager::Stop("music", "intro");
  EXPECT_FALSE(SoundManager::IsPlaying("oink"));
  // The names come out sorted, with * where no dictionary was given. Stop and IsPlaying leave no
  // entry for what they fail to find.
  EXPECT_THAT(Missing::Names(), ElementsAre("sound/*/moo", "sound/Shop/done"));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(SoundManagerTest, PlayLeavesAPlayingSoundAloneWhereOneShotsOverlap) {
  EXPECT_EQ(SoundManager::Play("music", "shop", 0.5F, true, 0, 1.2F, 7), &Music());
  // Refused because the source is already playing; position, volume and loop stay as the first
  // call set them.
  EXPECT_EQ(SoundManager::Play("music", "shop", 1), nullptr);
  EXPECT_EQ(Music().PlaybackTime(), 7);
  // A new volume reaches its full value on the next frame, so it can't be checked right after the
  // call.
  RunFrames();
  EXPECT_EQ(Music().Volume(), 0.5F);
  EXPECT_EQ(Music().Pitch(), 1.2F);
  EXPECT_TRUE(Music().Loop());

  SoundManager::PlayOneShot("music", "shop");
  // One start from the first Play and one from the one-shot; the refused Play adds none. The
  // one-shot runs over the music without rewinding it, but does switch its loop off.
  EXPECT_EQ(Audio::TakeStartedClips().size(), 2);
  EXPECT_GT(Music().PlaybackTime(), 7);
  EXPECT_FALSE(Music().Loop());
}

TEST_F(SoundManagerTest, AVolumeIsClampedAndStaysUntilAnotherIsGiven) {
  // -1 keeps the volume set before, here 0.4, while other values are held between 0 and 1, so -0.5
  // becomes 0.
  const std::pair<float, float> askedAndHeard[] = {{0.4F, 0.4F}, {-1, 0.4F}, {-0.5F, 0}, {1.5F, 1}};
  for (const auto& [asked, heard] : askedAndHeard) {
    SoundManager::PlayOneShot("music", "shop", asked);
    // A sound begins at a tenth of its volume and has the whole of it one frame later.
    EXPECT_FLOAT_EQ(Music().Volume(), heard / 10) << asked;
    RunFrames();
    EXPECT_EQ(Music().Volume(), heard) << asked;
  }
}

TEST_F(SoundManagerTest, MusicFadesInAndOutAndCanStartAgain) {
  SoundManager::PlayWithInspectorVolume("music", "shop", true, 2);
  RunFor(1);
  // The fade starts from that tenth as well: halfway through its 2 s the volume is 0.1 + 0.9 / 2 =
  // 0.55.
  EXPECT_NEAR(Music().Volume(), 0.55F, 0.02F);
  RunFor(1.1F);
  SoundManager::Stop("music", "shop", 1);
  RunFor(0.5F);
  EXPECT_NEAR(Music().Volume(), 0.5F, 0.02F);
  RunFor(0.6F);
  EXPECT_FALSE(Music().IsPlaying());

  SoundManager::PlayAtTime("music", 3, "shop");
  RunFor(1);
  // The volume has to be back at 1, although the fade before it ended in silence.
  EXPECT_EQ(Music().Volume(), 1);
  EXPECT_NEAR(Music().PlaybackTime(), 4, 0.05F);
  // So short a fade is skipped, and the source stops within the call.
  SoundManager::Stop("music", "shop", 0.01F);
  EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundManagerTest, StoppingReachesOnlyTheFirstMatchUnlessEverythingIsStopped) {
  AudioSource& secondShop = *AddDictionary("shop").Find("music")->Get<AudioSource>();
  secondShop.Play();
  SoundManager::Play("music", "kitchen");
  // The shop's music is the first match and takes the stop although it is silent, so the kitchen's
  // plays on.
  SoundManager::Stop("music");
  EXPECT_TRUE(SoundManager::IsPlayingSound("kitchen"));
  // The second shop is playing, but the first dictionary of that name answers for both.
  EXPECT_FALSE(SoundManager::IsPlayingSound("shop"));
  EXPECT_FALSE(SoundManager::IsPlayingSound(""));

  SoundManager::PlayOneShot("done", "shop");
  EXPECT_TRUE(SoundManager::IsPlayingSound("shop"));
  SoundManager::StopAllSoundInDictionary("shop", 5);
  EXPECT_FALSE(SoundManager::IsPlayingSound("shop"));
  EXPECT_TRUE(secondShop.IsPlaying());

  SoundManager::StopAllSoundInDictionary("");
  EXPECT_FALSE(secondShop.IsPlaying());
  EXPECT_FALSE(SoundManager::IsPlayingSound("kitchen"));
}

TEST_F(SoundTest, AnAnimationEventPlaysTheFirstSourceOfThatNameInAnyCase) {
  Place(R"([{"name": "Toy", "components": {"SoundEventReceiver": {},
      "SoundDictionaryContainer": {"dictionaryName": "toy", "registerAudioSourcesOnStart": true}}, "children": [
    {"name": "Honk", "components": {"AudioSource": {"clip": "sound/intro/horn"}, "AudioVolumeControl": {}}},
    {"name": "honk", "components": {"AudioSource": {"clip": "sound/intro/foot"}, "AudioVolumeControl": {}}}]}])");
  // Both children match when case is ignored, and the first one wins, hence the horn and not the
  // foot.
  At("Toy").Send("OnSoundEvent", std::string("honk"));
  EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("sound/intro/horn"));
}

TEST_F(SoundTest, ASourceWithoutAVolumeControlIsRefusedAtLoad) {
  // The error has to come while the scene is loaded, not when the sound is first wanted.
  EXPECT_THROW(
      Place(R"([{"name": "Toy", "components": {"SoundDictionaryContainer": {}, "AudioSource": {}}}])"),
      ContentError);
}

class DynamicSoundTest : public SoundTest {
 protected:
  void AddLoader() {
    Place(R"([{"name": "Ear", "components": {"DynamicSoundLoader": {"referenceObject": "."}}}])");
  }
};

TEST_F(DynamicSoundTest, TheAmbienceIsLoadedAndPlaysOnlyWhileTheListenerIsNear) {
  AddDictionary("seaside");
  AddLoader();
  const int objects = SceneObject::Count();
  // The limit itself counts as far: 29.9 plays and 30 does not. Going back to 0 loads the clip
  // again, which makes two starts in all.
  for (const float distance : {29.9F, 30.F, 0.F}) {
    At("Ear").SetPosition({0, 0, distance});
    // Loading is spread over several frames, so one frame would be too few for the result to show.
    RunFrames(4);
    EXPECT_EQ(SoundManager::IsPlaying("waves", "seaside"), distance < 30) << distance;
    EXPECT_EQ(At<AudioSource>("waves").Clip() != nullptr, distance < 30) << distance;
  }
  EXPECT_EQ(Audio::TakeStartedClips().size(), 2);
  // Loading and dropping the sounds must leave no extra objects behind.
  EXPECT_EQ(SceneObject::Count(), objects);

  At("SeasideSounds").DestroyNow();
  RunFrames(4);
  EXPECT_FALSE(SoundManager::IsPlayingSound("seaside"));
}

TEST_F(DynamicSoundTest, TheLoaderLooksAtOneContainerAFrame) {
  for (int i = 0; i < 3; ++i) AddDictionary("seaside");
  AddLoader();
  RunFrames();
  std::vector<std::size_t> startedEachFrame;
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames();
    startedEachFrame.push_back(Audio::TakeStartedClips().size());
  }
  // Three containers are in range from the beginning, but their sounds start in three successive
  // frames.
  EXPECT_THAT(startedEachFrame, ElementsAre(1, 1, 1, 0, 0));
}

TEST_F(DynamicSoundTest, DeactivatingDropsALoadUnderWay) {
  auto& container = *AddDictionary("seaside").Get<SoundDictionaryContainer>();
  container.ActiveSounds();
  // Comes before any frame has run, so the load has begun but not arrived; its result must not
  // start to play later.
  container.DeactiveSounds();
  RunFrames(3);
  EXPECT_THAT(Audio::TakeStartedClips(), IsEmpty());
}

TEST_F(DynamicSoundTest, AbsentSoundDataIsLoggedOnce) {
  Place(R"([{"name": "Cave", "components": {"SoundDictionaryContainer": {"dataName": "cave"}}}])");
  AddLoader();
  RunFrames(10);
  // Ten frames give the loader many chances to try again, yet the complaint appears once.
  EXPECT_THAT(log, ElementsAre("sound loaded", "SoundDictionaryContainer(Cave): no sounds data!"));
}

class EffectMelodyTest : public SoundTest {
 protected:
  using Helper = IcecreamSoundEffectHelper;

  EffectMelodyTest() { AddDictionary("balleffect"); }

  /// The numbers of the notes that `count` calls play.
  static std::string Notes(void (*play)(std::string_view, SoundEffectType), int count) {
    for (int i = 0; i < count; ++i) play("ball", SoundEffectType::Ball);
    std::string notes;
    // Takes the last character of each clip name as its note, so it works for single digits; a
    // missing note leaves a gap, not a placeholder.
    for (const std::string& clip : Audio::TakeStartedClips()) notes += clip.back();
    return notes;
  }
  static std::string Shop(int count) { return Notes(Helper::PlayEffectSoundInShop, count); }
  static std::string Kitchen(int count) { return Notes(Helper::PlayEffectSoundInKitchen, count); }
};

TEST_F(EffectMelodyTest, TheShopTuneRepeatsAndInitializeRewindsIt) {
  const std::string tune = Shop(54);
  EXPECT_EQ(tune, "135423456713534567891353224276113132444556798767654321");
  EXPECT_EQ(Shop(6), tune.substr(0, 6));
  Helper::Initialize();
  EXPECT_EQ(Shop(3), "135");
}

TEST_F(EffectMelodyTest, EffectsCarryOnOneTuneEvenPastAMissingNote) {
  AddDictionary("syrupeffect");
  AddDictionary("decorationeffect");
  Helper::PlayEffectSoundInShop("syrup", SoundEffectType::Syrup);
  Helper::PlayEffectSoundInShop("sprinkle", SoundEffectType::Sprinkle);
  Helper::PlayEffectSoundInKitchen("addon", SoundEffectType::Decoration);
  // Three calls move one shared position through the notes 1, 3 and 5. The sprinkle dictionary was
  // not added, so its 3 is missing, but its place in the tune is still used up.
  EXPECT_THAT(Audio::TakeStartedClips(),
              ElementsAre("sound/syrupeffect/syrup1", "sound/decorationeffect/addon5"));
  EXPECT_THAT(Missing::Names(), ElementsAre("sound/sprinkleeffect/sprinkle3"));
}

TEST_F(EffectMelodyTest, TheKitchenTuneGoesOnFromARandomPhrase) {
  std::set<std::string> nextPhrases;
  for (int round = 0; round < 60; ++round) {
    Helper::Initialize();
    // Six phrases of three notes come in a fixed order first; the choice after them is random.
    ASSERT_EQ(Kitchen(18), "135146257531641751");
    nextPhrases.insert(Kitchen(3));
  }
  // With an even draw, the chance that sixty rounds miss some phrase is about one in ten thousand.
  EXPECT_THAT(nextPhrases, ElementsAre("135", "146", "257", "531", "641", "751"));
}

TEST_F(EffectMelodyTest, TheKitchenTuneStartsAgainFromAPlaceOnlyTheShopTuneHas) {
  // The two tunes share a position but not a layout, so the shop can leave it where the kitchen
  // has no note. The kitchen then has to begin at its first phrase instead of reading beyond its
  // rows.
  for (const int shopNotes : {3, 9, 30}) {  // past the end of a row, twice; past the last row
    Helper::Initialize();
    Shop(shopNotes);
    EXPECT_EQ(Kitchen(6), "135146") << shopNotes;
  }
}

}  // namespace
