/*
 * Feeds raw reports into InputFeed and reads them back through Input, frame by frame. Both work on
 * shared static state, and reports become visible only with BeginFrame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// The next frames' touches: a finger id and a phase's initial for each, frames divided by blanks.
std::string Frames(int count) {
  std::string text;
  for (int frame = 0; frame < count; ++frame) {
    InputFeed::BeginFrame();
    for (const Touch& touch : Input::Touches()) {
      // The letters follow the order of the phase enum, which serves as the index.
      text += {static_cast<char>('0' + touch.fingerId), "BMSEC"[static_cast<int>(touch.phase)]};
    }
    text += ' ';
  }
  return text;
}

TEST(InputTest, ReportsWithinOneFrameAreSpreadSoThatNoneIsLost) {
  InputFeed::Press(7, {1, 1});
  InputFeed::Move(7, {2, 2});
  InputFeed::Move(7, {3, 3});
  InputFeed::Release(7);
  InputFeed::Press(7, {4, 4});
  // The two moves merge into one frame, while press, release and new press each get their own. The
  // feed's finger 7 shows as id 0, which is free again after the release.
  EXPECT_EQ(Frames(5), "0B 0M 0E 0B 0S ");
  InputFeed::CancelAll();
  EXPECT_EQ(Frames(2), "0C  ");
}

TEST(InputTest, ASecondFingerCountsOnlyWithMultiTouchAndACapturedOneIsHidden) {
  InputFeed::Press(7, {1, 1});
  InputFeed::Press(8, {2, 2});
  EXPECT_EQ(Frames(1), "0B1B ");

  Input::Capture(0);
  Input::SetMultiTouch(false);
  InputFeed::Press(9, {3, 3});
  InputFeed::Release(7);
  InputFeed::Release(9);
  // Finger 0 is captured and 9 came without multi-touch, so neither shows, while finger 1, already
  // down, stays.
  EXPECT_EQ(Frames(2), "1S 1S ");
}

TEST(InputTest, OneBackPressReachesOneTaker) {
  for (const bool taken : {true, false}) {
    InputFeed::Back(true);
    InputFeed::Back(false);
    InputFeed::BeginFrame();
    if (taken) {
      EXPECT_TRUE(Input::TakeBackPress());
      EXPECT_FALSE(Input::TakeBackPress());
    }
    InputFeed::BeginFrame();
    // The release follows a frame after the press, and taking the press withholds it.
    EXPECT_EQ(Input::BackReleased(), !taken);
  }
}

}  // namespace
