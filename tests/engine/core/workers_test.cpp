#include "engine/core/workers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(WorkersTest, ATaskGivesBackItsResultOrWhatItThrew) {
  EXPECT_EQ(Workers::Run([] { return 6 * 7; }).get(), 42);
  auto failing = Workers::Run([]() -> int { throw std::runtime_error("broken"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(WorkersTest, EachPieceRunsOnceEvenWhileEveryWorkerIsBusy) {
  // Every worker waits until the pieces are done, so the caller must take them all itself.
  std::latch released(1);
  std::vector<std::future<void>> busy;
  for (int i = 0; i < Workers::Count(); ++i) busy.push_back(Workers::Run([&] { released.wait(); }));

  std::vector<std::atomic<int>> runs(100);
  Workers::ForEach(int(runs.size()), [&](int piece) { ++runs[piece]; });
  released.count_down();
  for (auto& task : busy) task.get();
  for (const auto& count : runs) EXPECT_EQ(count, 1);

  // And with the workers free, they share the pieces.
  Workers::ForEach(int(runs.size()), [&](int piece) { ++runs[piece]; });
  for (const auto& count : runs) EXPECT_EQ(count, 2);
}

TEST(WorkersTest, AForkedProcessHasWorkersOfItsOwn) {
  EXPECT_EQ(Workers::Run([] { return 1; }).get(), 1);
  // Lets the worker put its task away first: the sanitizers' allocator is not safe to fork in the middle of.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);  // rather than wait for ever on workers that were not forked
    std::_Exit(Workers::Run([] { return 2; }).get() == 2 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
}

}  // namespace
