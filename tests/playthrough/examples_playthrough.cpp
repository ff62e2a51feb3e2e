/*
 * Moves between the menu and an example through the loader's curtain, and compares the menu on
 * return with what was counted before the first example was entered.
 */
#include "playthrough/examples_playthrough.h"

#include "engine/audio/audio_source.h"
#include "engine/core/missing.h"
#include "engine/scene/levels.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/media/examples/example_selection.h"
#include "toolkit/media/loader/loader.h"
#include "toolkit/media/painting/line_drawing.h"

void ExamplesPlaythrough::TapThroughCurtain(std::string_view button) {
  Tap(The<ExampleButton>(button));
  ASSERT_TRUE(Loader::IsLoading()) << button;
  ASSERT_TRUE(WaitUntil([] { return !Loader::IsLoading(); }));
}

void ExamplesPlaythrough::Enter(std::string_view example) {
  if (!game) Open("allexamples");
  game->RunFrame();
  // Zero means not counted yet. Later entries keep the first count, so anything left behind by an
  // earlier example shows up too.
  if (camerasAndColliders == 0)
    camerasAndColliders = int(Scene::FindAll<Camera>().size() + Scene::FindAll<Collider>().size());
  TapThroughCurtain(example);
  EXPECT_EQ(Levels::ActiveName(), example);
  // The one button left is "ToMenu", which ReturnToMenu taps.
  EXPECT_EQ(Scene::FindAll<ExampleButton>().size(), 1);
}

void ExamplesPlaythrough::ReturnToMenu() {
  TapThroughCurtain("ToMenu");
  game->Wait(3.5F);
  EXPECT_TRUE(Scene::Find<AllExamples>());
  EXPECT_EQ(Scene::FindAll<Camera>().size() + Scene::FindAll<Collider>().size(), camerasAndColliders);
  EXPECT_EQ(std::ranges::count_if(Scene::FindAll<AudioSource>(), &AudioSource::IsPlaying), 1);
  EXPECT_FALSE(InputDetector::considerOnlyColliderWithScriptAttached);
  EXPECT_TRUE(LineDrawing::useRestoring);
}

void ExamplesPlaythrough::TearDown() {
  // A test that has gone back by itself is already at the menu, where there is no "ToMenu" to tap.
  if (!Scene::Find<AllExamples>()) ReturnToMenu();
  EXPECT_THAT(Missing::Names(), testing::IsEmpty());
}
