/*
 * Plays clips on a small tree of objects and checks poses and events at exact frames, at 60 frames
 * a second. The clips are mostly written inline, and a few come from a real model. Events are
 * noted by a recorder on the parent of the animated object, whose callback lets a test change the
 * playback in the middle of a frame.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_clip.h"
#include "engine/io/resources.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_types.h"
#include "support/call_recorder.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationTest : public EngineTest {
 protected:
  // Registered before `Make` places a level that names it.
  AnimationTest() { ComponentTypes::Add<CallRecorder>("CallRecorder"); }

  // `fields` is the JSON object of the Animation component. The doubled braces are single ones
  // after formatting.
  Animation& Make(std::string_view fields) {
    Place(fmt::format(R"([{{"name": "Top", "components": {{"CallRecorder": {{}}}}, "children": [
      {{"name": "Toy", "components": {{"Animation": {}}}, "children": [
        {{"name": "Arm", "components": {{"SpriteRenderer": {{"color": "#ff0000"}}}}}},
        {{"name": "Leg", "components": {{"SpriteRenderer": {{}}}}}}]}}]}}])",
                      fields));
    return At<Animation>("Toy");
  }
  static CallRecorder& Calls() { return At<CallRecorder>("Top"); }
  static float X() { return At("Toy").LocalPosition().x; }
};

TEST_F(AnimationTest, TracksDriveTheirPropertiesAndLeaveTheRestAlone) {
  resources.Write("all.clip.json", R"({"tracks": {
    "position.x": [[0, 0], [1, 4, "easeInQuad"]],
    "Arm:rotation.x": [[0, 0], [1, 540]],
    "Arm:scale": [[0, 1], [1, [3, 1, 1]]],
    "Arm:alpha": [[0, 1], [1, 0]],
    "Arm:_Color": [[0, "#000000"], [1, "#ffffff"]],
    "Leg:active": [[0, false], [0.6, true]],
    "Leg:position": [[0, 0], [0.75, 1, "step"]]}})");
  const Animation& animation = Make(R"({"clip": "all"})");
  RunFrames(29);
  // Set just before the frame that is checked: the clip drives x alone, so y must still be 7
  // afterwards.
  At("Toy").SetLocalPosition({0, 7, 0});
  RunFrames();
  // After 30 frames the time is 0.5, and the eased x is 4 * 0.5 * 0.5 = 1.
  EXPECT_THAT(At("Toy").LocalPosition(), IsNear(Vec3(1, 7, 0), 1e-4));
  // Halfway to 540 is 270 degrees about x, which points forward up. Going by the shortest turn
  // between the end poses would miss this.
  EXPECT_THAT(At("Arm").Forward(), IsNear(kUp, 1e-4));
  EXPECT_THAT(At("Arm").LocalScale(), IsNear(Vec3(2, 1, 1), 1e-4));
  // "alpha" changes the renderer's own colour and leaves its red, while "_Color" changes the
  // material.
  EXPECT_THAT(PackColor(At<Renderer>("Arm").color), IsNear(Vec4(1, 0, 0, 0.5F), 1e-4));
  EXPECT_NEAR(At<Renderer>("Arm").SharedMaterial()->GetColor().g, 0.5F, 1e-4);
  // The Leg's material must stay white although the Arm's was tinted.
  EXPECT_EQ(At<Renderer>("Leg").SharedMaterial()->GetColor(), kWhite);
  // At 0.5 the Leg's keys at 0.6 and 0.75 are still ahead, so it is inactive and has not moved.
  EXPECT_FALSE(At("Leg").IsActive());
  EXPECT_EQ(At("Leg").LocalPosition(), Vec3(0));

  RunFrames(30);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_EQ(X(), 4);
  EXPECT_TRUE(At("Leg").IsActive());
}

TEST_F(AnimationTest, ARendererDestroyedApartFromItsObjectLeavesTheOtherTracksPlaying) {
  Make(R"({"clip": {"tracks": {"Arm:alpha": [[0, 1], [1, 0]], "Arm:_Color": [[0, "#000000"], [1, "#ffffff"]],
                               "Arm:position.x": [[0, 0], [1, 2]]}}})");
  RunFrames();
  // Two of the tracks lose their target here; the third moves the object itself and must go on.
  At<Renderer>("Arm").Destroy();
  RunFrames(29);
  EXPECT_THAT(At("Arm").LocalPosition(), IsNear(Vec3(1, 0, 0), 1e-4));
}

TEST_F(AnimationTest, ALoopSendsEachEventOnceALapInEitherDirection) {
  Animation& animation = Make(R"({"clip": {"loop": true, "length": 1, "events": [
    {"time": 0.5, "method": "Note", "argument": "b"}, {"time": 0, "method": "Note", "argument": "a"}]}})");
  engine.RunFrame(0.1F, Engine::Drawing::Skip);
  // One frame now advances 1.5 seconds, from 0.1 to 1.6, and passes "b" at 0.5, "a" at 1 and "b"
  // at 1.5.
  animation.State("default")->speed = 90;
  RunFrames();
  EXPECT_THAT(Calls().notes, ElementsAre("a", "b", "a", "b"));
  // Backwards from 0.6 by 0.75 seconds, the clip passes "b" at 0.5 and then "a" at 0.
  animation.State("default")->speed = -1;
  RunFrames(45);
  EXPECT_THAT(Calls().notes, ElementsAre("a", "b", "a", "b", "b", "a"));
}

TEST_F(AnimationTest, AnEventMayHoldTheClipEvenInAFrameThatWouldFinishIt) {
  Animation& animation = Make(R"({"clip": {"tracks": {"position.x": [[0, 0], [1, 8]]}, "events": [
    {"time": 0.25, "method": "Note", "argument": "in"}, {"time": 1, "method": "Note", "argument": "out"}]}})");
  AnimationState& state = *animation.State("default");
  state.speed = 100;
  // The first frame would pass both events and the end of the clip. Stopping at the first event
  // must hold the clip at 0.25, where x is 8 * 0.25 = 2, and keep "out" for later.
  Calls().onCall = [&] { state.speed = 0; };
  RunFrames(10);
  EXPECT_EQ(X(), 2);
  state.speed = 1;
  RunFor(1);
  EXPECT_THAT(Calls().notes, ElementsAre("in", "out"));
}

TEST_F(AnimationTest, AnEventAtTheEndMayPlayTheClipAgain) {
  Animation& animation = Make(R"({"clip": {"tracks": {"position.x": [[0, 0], [0.5, 1]]},
                                           "events": [{"time": 0.5, "method": "Done"}]}})");
  Calls().onCall = [&] {
    // The last pose is applied before the event at the end is sent.
    EXPECT_EQ(X(), 1);
    // The clip takes 30 frames, so the events come at frames 30, 60 and 90. The third does not
    // play it again.
    if (Calls().notes.size() < 3) animation.Play();
  };
  RunFrames(89);
  EXPECT_EQ(Calls().notes.size(), 2);
  RunFrames(60);
  EXPECT_EQ(Calls().notes.size(), 3);
}

TEST_F(AnimationTest, StatesPlayAloneFromTheirTimeOrInTurn) {
  Animation& animation = Make(R"({"playAutomatically": false, "defaultClip": "b", "clips": {
    "a": {"tracks": {"position.x": [[0, 10], [1, 20]]}}, "b": {"tracks": {"position.x": [[0, 30], [1, 40]]}}}})");
  RunFrames();
  EXPECT_EQ(X(), 0);

  animation.State("a")->SetNormalizedTime(0.5F);
  animation.Play("a");
  // Applies the pose without advancing: "a" is halfway from 10 to 20.
  animation.Sample();
  EXPECT_EQ(X(), 15);
  animation.PlayQueued("b");
  // "a" needs 30 frames to finish, which leaves 30 for "b": halfway from 30 to 40.
  RunFrames(60);
  EXPECT_NEAR(X(), 35, 1e-3);

  animation.PlayQueued("b");
  animation.PlayQueued("a", Animation::QueueMode::PlayNow);
  RunFor(3);
  // "a" has ended and holds its last value. Had the queued "b" still followed, x would be 40.
  EXPECT_EQ(X(), 20);

  animation.Play("a");
  // Without a name the default clip "b" plays, in place of "a".
  animation.Play();
  EXPECT_FALSE(animation.IsPlaying("a"));
  RunFrames(30);
  // Stopping rewinds the state but leaves the object in the pose that it had.
  animation.Stop();
  RunFrames();
  EXPECT_NEAR(X(), 35, 1e-3);
  EXPECT_EQ(animation.State("b")->time, 0);
}

TEST_F(AnimationTest, AModelsClipMovesItsBonesAsKeyedAtEveryKeyThoughItHoldsFewerKeys) {
  // The model that the level shares gives its keys to the clip, so they are compared with a copy of its own.
  const auto keyed = Model::Load("model/pig");
  const std::vector<ModelChannel>& channels = keyed->FindClip("Walk")->channels;
  ASSERT_FALSE(channels.empty());
  Place(
      R"([{"name": "Pig", "model": "model/pig", "components": {"Animation": {"clip": "model/pig#Walk"}}}])");
  Animation& animation = At<Animation>("Pig");
  // A channel that holds one value throughout needs only one key.
  size_t modelKeys = 0;
  for (const ModelChannel& channel : channels) {
    // Still means that all values equal the first one.
    const bool still = std::ranges::count(channel.values, channel.values[0]) == std::ssize(channel.values);
    modelKeys += still ? 1 : channel.times.size();
    for (std::size_t key = 0; key < channel.times.size(); ++key) {
      // Setting the time by hand samples the clip at the key itself, with no rounding to frames.
      animation.State("default")->time = channel.times[key];
      animation.Sample();
      const Transform& bone = At("Pig").Find(channel.node)->Local();
      if (channel.property == ModelChannel::Property::Rotation) {
        // A rotation and its negated quaternion are the same turn, so the dot product may be 1 or
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(PackRotation(bone.rotation), channel.values[key])), 1, 1e-5)
            << channel.node << " at key " << key;
      } else {
        const Vec3 value = channel.property == ModelChannel::Property::Position ? bone.position : bone.scale;
        EXPECT_THAT(value, IsNear(Vec3(channel.values[key]), 1e-5)) << channel.node << " at key " << key;
      }
    }
  }
  size_t clipKeys = 0;
  for (const AnimationTrack& track : Resources::Require<AnimationClip>("model/pig#Walk")->tracks)
    clipKeys += track.parts.at(0).curve.keys.size();
  // Fewer than the model's keys even with each still channel counted as one.
  EXPECT_LT(clipKeys, modelKeys);
}

TEST_F(AnimationTest, AModelsClipLetGoIsMadeAgainWhileTheModelStays) {
  // Held here, so that only the clip is let go.
  const auto model = Resources::Require<Model>("model/pig");
  // The clip is held only inside this lambda, so nothing here keeps it once the samples are taken.
  const auto tracksOf = [] {
    const auto clip = Resources::Require<AnimationClip>("model/pig#Walk");
    std::vector<Vec4> samples;
    for (const AnimationTrack& track : clip->tracks) samples.push_back(track.Sample(0.3F, Vec4(0)));
    return samples;
  };
  const std::vector<Vec4> first = tracksOf();
  // Two empty lists would be equal and prove nothing.
  ASSERT_FALSE(first.empty());
  Resources::UnloadUnused();
  // The clip must be made from the model's keys a second time, with exactly the same values.
  EXPECT_EQ(tracksOf(), first);
}

TEST_F(AnimationTest, MistakesAreLoadErrors) {
  // Each clip is paired with a part of the message that its error must contain, so that the
  // message names the mistake.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"tracks": {"Tail:scale": [[0, 1]]}})", "Tail"},
      {R"({"tracks": {"position.w": [[0, 1]]}})", "position.w"},
      {R"({"tracks": {"alpha": [[0, 1]]}})", "no renderer"},
      {R"({"tracks": {"Arm:_Glow": [[0, 1]]}})", "_Glow"},
      {R"({"tracks": {"scale": [[1, 1], [0, 2]]}})", "back in time"},
      {R"({"tracks": {"scale": [[0, 1, "wobbly"]]}})", "wobbly"},
      {R"({"events": [{"time": 0, "method": "OnNothing"}]})", "OnNothing"},
      {R"("model/pig#Fly")", "Fly"}};
  for (const auto& mistake : cases) {
    // The error must come while the level is being placed, before a frame is run.
    EXPECT_THAT([&] { Make(R"({"clip": )" + mistake.first + "}"); },
                ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}
