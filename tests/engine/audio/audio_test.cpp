/*
 * Plays a clip of two known tones and checks both the bookkeeping of sources and the sound that is
 * mixed. AudioTest places a "Speaker" and needs no device: it asks the source whether and where it
 * is playing as frames go by. MixingTest adds a loopback mixer through Connect, and Listen runs
 * frames and renders samples in step, boiling them down to loudness and pitch. As the first second
 * is 400 Hz and the next 1000 Hz, the pitch heard tells which part of the clip is playing.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "platform/folders.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A source whose clip is a second of 400 Hz, then a second of 1000 Hz, equally loud.
class AudioTest : public EngineTest {
 protected:
  // The clip has to be among the resources before Place, whose JSON refers to it by name.
  AudioTest() {
    resources.Write("tones.ogg",
                    Files::Read(Folders::Assets() + "/../tests/engine/audio/two_tones.ogg").value());
    Place(R"([{"name": "Speaker", "components": {"AudioSource": {"clip": "tones"}}}])");
    source = &At<AudioSource>("Speaker");
  }

  Ref<AudioSource> source;
};

TEST_F(AudioTest, PlaysForItsLengthInRealTimeWithNoDevice) {
  // Game time stands still, yet the sound must run on and end.
  Time::SetScale(0);
  EXPECT_FLOAT_EQ(source->Clip()->Length(), 2);
  // Start, pitch and expected length: at pitch 2 the 2 s clip takes 1 s, and from 1.5 it has 0.5 s
  // left. The last row shows that a finished clip starts from the beginning again, since a start
  // of 0 is not set explicitly.
  for (const auto& [start, pitch, seconds] :
       {std::tuple{0.F, 1.F, 2.F}, {0, 2, 1}, {1.5F, 1, 0.5F}, {0, 1, 2}}) {
    if (start > 0) source->SetPlaybackTime(start);
    source->SetPitch(pitch);
    source->Play();
    // Stops one frame short of the end, so the next frame pins the end down to a single frame.
    RunFor(seconds - kFrame);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(AudioTest, ALoopGoesRoundUntilItIsSwitchedOff) {
  source->SetLoop(true);
  source->Play();
  RunFor(4.5F);
  // 4.5 s are two rounds of 2 s and 0.5 s of the third. Once the loop is off, that round is played
  // out: still going at 1.9, over at 2.1.
  EXPECT_NEAR(source->PlaybackTime(), 0.5F, 1e-3F);
  source->SetLoop(false);
  RunFor(1.4F);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.2F);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotsCountAsPlayingAndEndWithTheSource) {
  source->PlayOneShot(source->Clip());
  RunFor(1);
  source->PlayOneShot(source->Clip());
  // The first one-shot ended at 2 s. At 2.5 s only the second, begun at 1 s, keeps the source
  // playing.
  RunFor(1.5F);
  EXPECT_TRUE(source->IsPlaying());
  source->Object().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The Play on the inactive object started nothing and so is not listed. Taking the list also
  // empties it, which is why the next check finds one entry.
  EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("tones", "tones"));

  source->playOnAwake = true;
  source->Object().SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_THAT(Audio::TakeStartedClips(), ElementsAre("tones"));
}

TEST_F(AudioTest, ABrokenFileIsAContentError) {
  // The text opens with the mark of an Ogg stream, so a look at the first bytes alone would not
  // reject it.
  resources.Write("noise.ogg", "OggS and nothing more");
  EXPECT_THROW(Resources::Load<AudioClip>("noise"), ContentError);
}

TEST_F(AudioTest, AMissingDeviceGivesOneWarning) {
  // OpenAL Soft picks its backends by this variable. No backend has this name, so opening a device
  // fails.
  setenv("ALSOFT_DRIVERS", "absent", 1);
  source->SetLoop(true);
  source->Play();
  Audio::OpenDevice();
  // The warning need not be there when OpenDevice returns, so frames run until it arrives. The
  // loop keeps the source playing however long that takes.
  ASSERT_TRUE(Eventually([&] { return !log.empty(); }, [&] { RunFrames(); }));
  RunFor(1);
  EXPECT_THAT(log, ElementsAre(HasSubstr("No sound device")));
  EXPECT_TRUE(source->IsPlaying());
}

class MixingTest : public AudioTest {
 protected:
  static constexpr int kRate = 48000;
  static constexpr float kSilence = 1e-4F;

  struct Heard {
    float loudness = 0;  // root mean square
    // Upward zero crossings per second.
    float hertz = 0;
  };

  void Connect() {
    auto loopback = Mixer::OpenLoopback(kRate);
    // Audio takes over the ownership, and this plain pointer is kept for rendering. It is valid
    // only while Audio holds this output.
    mixer = loopback.get();
    Audio::SetOutput(std::move(loopback));
  }

  /// Runs frames and mixes in step with them. The first two, in which a change sets in, are not judged.
  Heard Listen(float seconds = 0.25F) {
    std::vector<float> left;
    for (int frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
      RunFrames();
      // One frame's worth of sound: 800 left and right pairs, interleaved, so each second sample
      // belongs to the left ear.
      std::vector<float> samples(2 * kRate / 60);
      mixer->Render(samples);
      for (std::size_t i = 0; frame >= 2 && i < samples.size(); i += 2) left.push_back(samples[i]);
    }
    float energy = 0, rises = 0;
    for (std::size_t i = 1; i < left.size(); ++i) {
      energy += left[i] * left[i];
      rises += left[i - 1] < 0 && left[i] >= 0;
    }
    // A default call judges 13 of 15 frames, 10400 samples. One crossing more or less then shifts
    // the result by about 4.6 Hz, within the tests' tolerance of 10.
    return {std::sqrt(energy / left.size()), rises * kRate / left.size()};
  }

  Mixer* mixer = nullptr;
};

TEST_F(MixingTest, VolumesMultiplyAndOneShotsAddUp) {
  Connect();
  source->PlayOneShot(source->Clip());
  const float full = Listen().loudness;
  EXPECT_GT(full, 0.08F);

  // A quarter of a second is a whole number of waves, so the two are in phase.
  source->PlayOneShot(source->Clip());
  EXPECT_NEAR(Listen().loudness / full, 2, 0.1F);
  source->SetVolume(0.5F);
  AudioListener::SetVolume(0.5F);
  // Two one-shots, halved by the source and halved again by the listener: 2 * 0.5 * 0.5 = 0.5.
  EXPECT_NEAR(Listen().loudness / full, 0.5F, 0.03F);
  source->Stop();
  EXPECT_LT(Listen().loudness, kSilence);
}

TEST_F(MixingTest, FollowsPositionPitchAndLoop) {
  Connect();
  source->SetLoop(true);
  source->SetPlaybackTime(1.5F);
  source->Play();
  const Heard beforeSeam = Listen(0.5F);
  EXPECT_NEAR(beforeSeam.hertz, 1000, 10);
  const Heard afterSeam = Listen(0.5F);
  EXPECT_NEAR(afterSeam.hertz, 400, 10);
  EXPECT_NEAR(afterSeam.loudness / beforeSeam.loudness, 1, 0.05F);
  // The place is now 0.5, in the 400 Hz half, and 400 * 1.5 = 600.
  source->SetPitch(1.5F);
  EXPECT_NEAR(Listen().hertz, 600, 10);

  source->SetLoop(false);
  // The source stands at 0.875 and goes on at 1.5 times the speed, so 0.8 s carry it to 2.075,
  // just past the end.
  Listen(0.8F);
  EXPECT_LT(Listen().loudness, kSilence) << "the next round was already decoded, but must not be heard";
}

TEST_F(MixingTest, ALateDeviceJoinsInAndAPauseHoldsThePlace) {
  source->Play();
  // Half a second passes unheard. A clip begun afresh on connecting would sound the same at first,
  // but the place checked after the pause, 0.5 + 0.25 = 0.75, would be wrong.
  RunFor(0.5F);
  Connect();
  EXPECT_NEAR(Listen().hertz, 400, 10);

  engine.SetPaused(true);
  EXPECT_LT(Listen(3).loudness, kSilence);
  EXPECT_NEAR(source->PlaybackTime(), 0.75F, 1e-3F);
  engine.SetPaused(false);
  EXPECT_NEAR(Listen(0.2F).hertz, 400, 10);
  // This runs from 0.95 to 1.45. Even without the two unjudged frames, about one frame of 400 Hz
  // is left in it and lowers the mean by some 20 Hz, hence the wider tolerance.
  EXPECT_NEAR(Listen(0.5F).hertz, 1000, 50);
}

TEST_F(MixingTest, GoesOnAfterAStallHasDrainedTheQueue) {
  Connect();
  source->SetLoop(true);
  source->Play();
  const float loudness = Listen().loudness;
  std::vector<float> fiveSeconds(2 * kRate * 5);
  // Takes 5 s of sound without running a frame, so the engine has no chance to supply more
  // meanwhile.
  mixer->Render(fiveSeconds);
  EXPECT_NEAR(Listen().loudness / loudness, 1, 0.05F);
}

}  // namespace
