#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "support/engine_test.h"
#include "toolkit/interaction/audio/audio_pool.h"
#include "toolkit/interaction/audio/audio_volume_control.h"
#include "toolkit/interaction/audio/music_manager.h"

using testing::ElementsAre;
using testing::FloatNear;

class ToolkitAudio : public EngineTest {
 protected:
  AudioVolumeControl& Playing(bool isMusic = false) {
    SceneObject& object = Scene::Create("Sound");
    auto& source = object.Add<AudioSource>();
    source.SetClip(clip);
    source.Play();
    auto& control = object.Add<AudioVolumeControl>();
    control.isMusic = isMusic;
    return control;
  }

  static std::vector<float> Volumes() {
    std::vector<float> volumes;
    for (const AudioSource* source : Scene::FindAll<AudioSource>()) volumes.push_back(source->Volume());
    return volumes;
  }

  std::shared_ptr<AudioClip> clip = Resources::Require<AudioClip>("music/example_a");
};

TEST_F(ToolkitAudio, EachGlobalVolumeReachesItsOwnKindNowAndLater) {
  AudioVolumeControl& sound = Playing();
  sound.maxVolume = 0.5F;
  sound.SetRelativeVolume(0.5F);
  Playing(true);
  Playing().Object().Destroy();
  RunFrames();
  AudioVolumeControl::SetSoundVolume(0);
  EXPECT_THAT(Volumes(), ElementsAre(0, 1));
  Playing();
  RunFrames();
  EXPECT_THAT(Volumes(), ElementsAre(0, 1, 0));
  AudioVolumeControl::SetSoundVolume(1);
  AudioVolumeControl::SetMusicVolume(0.5F);
  EXPECT_THAT(Volumes(), ElementsAre(0.25F, 0.5F, 1));
}

TEST_F(ToolkitAudio, AFadeOutStopsItsSourceAFrameAfterSilenceEvenWithNoDurationAndNoTime) {
  AudioVolumeControl& control = Playing();
  Time::SetScale(0);
  control.FadeOut(0, false);
  RunFrames();
  EXPECT_THAT(Volumes(), ElementsAre(0));
  EXPECT_TRUE(control.GetIsFadingOut() && control.Get<AudioSource>()->IsPlaying());
  RunFrames();
  EXPECT_FALSE(control.GetIsFadingOut() || control.Get<AudioSource>()->IsPlaying());
  control.FadeIn(0);
  RunFrames();
  EXPECT_THAT(Volumes(), ElementsAre(1));
}

TEST_F(ToolkitAudio, MusicCrossFadesAndLeavesNothingBehind) {
  MusicManager::StartMusicFor("a");
  EXPECT_THAT(Volumes(), ElementsAre());

  MusicManager::SetClipNameSupplier([](const std::string& level) { return "example_" + level; });
  MusicManager::StartMusicFor("b");
  MusicManager::StartMusicFor("a");  // while the first is still silent
  RunFor(4);
  MusicManager::StartMusicFor("absent");
  MusicManager::StartMusicFor("b");
  RunFor(1);
  EXPECT_THAT(Volumes(), ElementsAre(FloatNear(2.F / 3, 0.01F), FloatNear(1.F / 3, 0.01F)));
  RunFor(2.1F);
  EXPECT_THAT(Volumes(), ElementsAre(1));
  EXPECT_EQ(At<AudioSource>("music").Clip()->Name(), "music/example_b");
}

TEST_F(ToolkitAudio, APoolRefusesBeyondItsLimitAndMatchesStopsToRefusals) {
  auto& pool = Scene::Create("Pool").Add<AudioPool>();
  pool.maxPlaying = 2;
  pool.minPitch = 1.5F;
  pool.maxPitch = 2;
  EXPECT_FALSE(pool.Stop(clip));

  AudioSource* first = pool.GetSource(clip);
  EXPECT_EQ(pool.GetSource(clip), first) << "it has not been played yet";
  first->Play();
  pool.GetSource(clip)->Play();
  EXPECT_EQ(pool.GetSource(clip), nullptr);
  RunFrames(2);
  const float pitch = first->Pitch();
  EXPECT_GE(pitch, 1.5F);

  EXPECT_FALSE(pool.Stop(clip));
  RunFrames();
  EXPECT_EQ(first->Pitch(), pitch);
  EXPECT_TRUE(pool.Stop(clip));
  RunFrames();
  EXPECT_NE(first->Pitch(), pitch);
  pool.StopAllSounds();
  EXPECT_FALSE(pool.Stop(clip));
  EXPECT_EQ(pool.GetSource(clip), first);
}
