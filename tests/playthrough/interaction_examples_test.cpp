/*
 * Plays the toolkit's touch, motion and audio examples, one to a test, by swiping and tapping
 * where the camera shows an object and then checking where things have moved or what is heard.
 * Enter opens the example, and the inherited TearDown returns to the menu. Many checks hold only
 * at a certain moment, so the waits belong to the durations set in the examples and have to change
 * with them.
 */
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "playthrough/examples_playthrough.h"
#include "toolkit/interaction/audio/audio_pool.h"
#include "toolkit/interaction/audio/audio_volume_control.h"
#include "toolkit/interaction/maths/math_utils.h"
#include "toolkit/interaction/steps/game_step_manager.h"
#include "toolkit/interaction/touch/drag_rotate.h"

class InteractionExamples : public ExamplesPlaythrough {
 protected:
  // Throws with the path, so a missing object fails the test by name.
  static SceneObject& Object(std::string_view path) {
    if (SceneObject* object = Scene::FindObject(path)) return *object;
    throw std::out_of_range(std::string(path));
  }
  static Vec2 Seen(std::string_view path) {
    return Camera::Main()->WorldToViewportPoint(Object(path).Position());
  }

  /// Grips the top of a wheel and takes it clockwise through three quarters of a turn.
  void Wind(std::string_view path) {
    const Vec2 hub = Seen(path);
    game->Down(hub + Vec2(0, 0.05F));
    // From the top the finger goes to the right, the bottom and the left, 270 degrees in all. The
    // offsets are shares of the screen's width and height, hence 0.07 one way and 0.05 the other.
    for (const Vec2 rim : {Vec2(0.07F, 0), Vec2(0, -0.05F), Vec2(-0.07F, 0)}) game->Move(hub + rim, 0.2F);
    game->Up();
  }
};

TEST_F(InteractionExamples, TheFlungBallCoastsToRestWhileTheStarBobsAndTheTunesCrossFade) {
  Enter("drag");
  game->Wait(3.5F);
  // Refers to the tune that plays first, to see below that it is gone once the fade is over.
  const Ref<AudioVolumeControl> firstTune = &The<AudioVolumeControl>();
  const float starHeight = Object("Star").Position().y;

  const Vec2 grip = PointOf(The<InputDetector>("Ball"));
  Swipe(grip, grip + Vec2(0.1F, 0), 0.25F);
  const float released = Object("Ball").Position().x;
  EXPECT_GT(released, 0.5F);
  game->Wait(1.25F);
  const Vec3 rest = Object("Ball").Position();
  EXPECT_GT(rest.x, released + 0.2F);
  EXPECT_NE(Object("Star").Position().y, starHeight);
  const auto tunes = Scene::FindAll<AudioVolumeControl>();
  ASSERT_EQ(tunes.size(), 2);
  // About 5 seconds after the start (3.5 + 0.25 + 1.25) the fade is halfway, with both tunes near
  // 0.5. Any change to the waits above shifts this moment.
  for (const auto* tune : tunes) EXPECT_NEAR(tune->GetRelativeVolume(), 0.5F, 0.05F);

  game->Wait(2);
  EXPECT_EQ(Object("Ball").Position(), rest);
  EXPECT_FALSE(firstTune);
  EXPECT_EQ(The<AudioVolumeControl>().GetRelativeVolume(), 1);
}

TEST_F(InteractionExamples, WheelsTurnAndDonutsStayOnTheirTrays) {
  Enter("dragrotate");
  Wind("Knob");
  // Clockwise counts as negative. The knob stops at -120 although the finger goes through 270
  // degrees, while the wheel runs on for more than 90 degrees after its release.
  EXPECT_EQ(The<DragRotate>("Knob").AccumulatedAngle(), -120);
  Wind("Wheel");
  const float released = The<DragRotate>("Wheel").AccumulatedAngle();
  game->Wait(0.5F);
  EXPECT_LT(The<DragRotate>("Wheel").AccumulatedAngle(), released - 90);

  for (const char* donut : {"HighDonut", "LowDonut"}) {
    const Vec3 start = Object(donut).Position();
    const Vec2 goal(0.5F, Seen(donut).y);
    game->Down(Seen(donut));
    game->Move(goal, 0.3F);
    EXPECT_THAT(Object(donut).Position(), IsNear(Vec3(0, start.y, start.z), 0.01)) << donut;
    // Pulls past the end of the tray, where the donut has to stay at 1.75.
    game->Move({0.99F, goal.y}, 0.3F);
    game->Up();
    game->Wait(1);
    EXPECT_EQ(Object(donut).Position().x, 1.75F) << donut;
  }
}

TEST_F(InteractionExamples, TapsStopTheToysAndTossTheBall) {
  Enter("scenecomponents");
  for (const char* toy : {"Star", "Sails"}) {
    // Comparing whole matrices catches turning as well as shifting, so one check serves both toys.
    const auto moves = [&] {
      const Mat4 before = Object(toy).WorldMatrix();
      game->Wait(0.2F);
      return Object(toy).WorldMatrix() != before;
    };
    EXPECT_TRUE(moves()) << toy;
    Tap(Seen(toy));
    EXPECT_FALSE(moves()) << toy;
  }
  const Color hue = The<ParticleSystem>("Bubbles").startColor;
  game->Wait(5);
  EXPECT_NE(The<ParticleSystem>("Bubbles").startColor, hue);

  EXPECT_EQ(The<ParticleSystem>("Sparks").ParticleCount(), 0);
  Tap(PointOf(The<Rigidbody>()));
  EXPECT_TRUE(WaitUntil([] { return The<Rigidbody>().Object().Position().y > 3; }, 1));
  EXPECT_TRUE(WaitUntil([] { return The<ParticleSystem>("Sparks").ParticleCount() > 0; }, 2));
}

TEST_F(InteractionExamples, BellsRingFromThePoolAndTheStarOvershootsItsWayToATouch) {
  Enter("audiopool");
  const float chime = The<AudioSource>("Star").Pitch();
  EXPECT_TRUE(chime != 1 && MathUtils::Between(chime, 0.85F, 1.15F)) << chime;
  for (int i = 0; i < 5; ++i) Tap(The<InputDetector>("Bell1"));
  Tap(The<InputDetector>("Bell5"));
  const auto sources = The<AudioPool>().GetAllInChildren<AudioSource>();
  // Five quick taps on one bell leave three sources playing, and the other bell adds its own.
  EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::IsPlaying), 3 + 1);

  game->Wait(1);
  Tap(Vec2(0.2F, 0.7F));
  game->Wait(0.6F);
  // The star is on its way to 0.2 but has gone beyond it, to less than 0.17. Half a second later
  // it has settled on the touch.
  EXPECT_LT(Seen("Star").x, 0.17F);
  game->Wait(0.5F);
  EXPECT_THAT(Seen("Star"), IsNear(Vec2(0.2F, 0.7F), 1e-3));
}

TEST_F(InteractionExamples, DonutsAreSwipedIntoViewAndDroppedInTheDishOrReturn) {
  Enter("swipelist");
  // Lets 2 seconds pass on each call, so that a dropped donut has landed or returned. One in the
  // dish no longer has a parent; one in the list does.
  const auto liesInDish = [&](std::string_view donut) {
    game->Wait(2);
    return !Object(donut).Parent() && glm::distance(Object(donut).Position(), Object("Dish").Position()) < 3;
  };
  Swipe(Seen("Donut7"), Seen("Donut4"), 0.2F);
  game->Wait(4);
  EXPECT_NEAR(Seen("Donut10").x, 0.88F, 0.01);

  const Vec2 place = Seen("Donut10");
  // Lifts the donut out of the list but lets go away from the dish, so it must return to its
  // place.
  Swipe(place, place + Vec2(0, 0.5F));
  EXPECT_GT(Seen("Donut10").y, 0.5F);
  EXPECT_FALSE(liesInDish("Donut10"));
  EXPECT_THAT(Seen("Donut10"), IsNear(place, 1e-4));

  Swipe(Seen("Donut8"), {0.5F, 0.7F}, 0.5F);
  EXPECT_TRUE(liesInDish("Donut8"));
  // A donut that already lies in the dish can be dragged out again, and then goes back to the
  // height of the list.
  Swipe(Seen("Donut8"), {0.1F, 0.7F}, 0.5F);
  EXPECT_FALSE(liesInDish("Donut8"));
  EXPECT_NEAR(Seen("Donut8").y, place.y, 1e-4);

  // A tap alone is enough to send a donut to the dish.
  Tap(Seen("Donut9"));
  EXPECT_TRUE(liesInDish("Donut9"));
}

TEST_F(InteractionExamples, TheButtonWalksTheCameraThroughItsSteps) {
  Enter("camerasteps");
  for (const char* step : {"AtPig", "AtHippo", "AtCow", "Above"}) {
    Tap(The<InputDetector>("Next"));
    // Outlasts the camera's move, as the positions are compared exactly.
    game->Wait(1.6F);
    EXPECT_EQ(The<GameStepManager>().GetCamera(0)->Object().Position(), Object(step).Position()) << step;
  }
  EXPECT_TRUE(The<GameStepManager>().IsAtLastStep());
}
