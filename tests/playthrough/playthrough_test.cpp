/*
 * Implements the steps the playthrough tests share: opening the game, playing an earlier run in a
 * forked process, and touching or waiting frame by frame.
 */
#include "playthrough/playthrough_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/loopback_server.h"

void PlaythroughTest::Open(std::string level, Playtest::Pace pace) {
  options.level = std::move(level);
  game.emplace(options, pace);
}

void PlaythroughTest::InEarlierRun(const std::function<void()>& play) {
  ASSERT_TRUE(LoopbackServer::AwaitAllAtRest()) << "a loopback server is still at work";
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    EXPECT_NO_THROW(play());
    game.reset();
    std::fflush(nullptr);
    // Leaves without running the parent's exit handlers a second time; the status carries the
    // result back.
    std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0) << "the earlier run failed";
}

bool PlaythroughTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
  for (float waited = 0; waited < seconds && !condition(); waited += Playtest::kFrame) game->RunFrame();
  // Asked once more, so a condition met by the last frame still counts.
  return condition();
}

void PlaythroughTest::Tap(Vec2 point) {
  game->Down(point);
  game->Up();
}

void PlaythroughTest::Swipe(Vec2 from, Vec2 to, float seconds) {
  game->Down(from);
  game->Move(to, seconds);
  game->Up();
}
