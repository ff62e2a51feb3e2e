/*
 * Checks that delayed actions follow game time, survive a level change and can be cancelled by
 * their handle.
 */
#include "engine/core/time.h"
#include "engine/scene/levels.h"
#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"
#include "support/engine_test.h"

using Kivo::Advertisement::KivoAdInvokeHelper;
using testing::ElementsAre;

namespace {

using KivoAdInvokeHelperTest = EngineTest;

TEST_F(KivoAdInvokeHelperTest, DelayedActionsRunInGameTimeAcrossLevelsUnlessCancelled) {
  // Cancelling an empty handle must do nothing.
  KivoAdInvokeHelper::CancelInvoke({});
  std::vector<int> ran;
  const auto note = [&](int number) { ran.push_back(number); };
  KivoAdInvokeHelper::Invoke(note, 1, 0);
  EXPECT_TRUE(ran.empty()) << "not within the call";
  KivoAdInvokeHelper::Invoke(note, 2, 3);
  const KivoAdInvokeHelper::Handle cancelled = KivoAdInvokeHelper::Invoke(note, 3, 3);
  RunFor(1);
  KivoAdInvokeHelper::CancelInvoke(cancelled);
  Time::SetScale(0);
  RunFor(2);
  Levels::Load("empty");
  Time::SetScale(1);
  // Game time is now 1 + 1.5 = 2.5 of the 3 seconds, though 4.5 have been run through; the 2 at
  // scale zero do not count. The next second takes it to 3.5, past the mark.
  RunFor(1.5F);
  EXPECT_THAT(ran, ElementsAre(1)) << "a paused clock holds the wait";
  RunFor(1);
  EXPECT_THAT(ran, ElementsAre(1, 2));
}

}  // namespace
