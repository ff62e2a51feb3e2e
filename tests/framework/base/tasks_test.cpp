/*
 * Covers work spread over frames and work handed to other threads. Routines are stepped by the
 * frame loop and note their steps with the frame number, so timing can be compared exactly. Items
 * given to the thread manager run on a limited number of workers and come back through a main
 * thread queue.
 */
#include <atomic>
#include <latch>

#include "engine/core/time.h"
#include "framework/base/base_test.h"
#include "framework/base/tasks/kivo_base_task.h"
#include "framework/base/tasks/kivo_base_thread_manager.h"

namespace {

using namespace Kivo::Base;
using testing::ElementsAre;

class TasksTest : public BaseTest {
 protected:
  void Note(std::string_view what) { heard.push_back(fmt::format("{}@{}", what, Time::Frame())); }

  Routine TwoSteps() {
    for (int step = 0; step < 2; ++step) {
      Note("step");
      co_await NextFrame();
    }
  }

  KivoBaseTask Started(const Tracked* owner = nullptr) {
    KivoBaseTask task(TwoSteps(), true, owner);
    task.Finished.Subscribe(this, [this](bool manual) { Note(manual ? "stopped" : "ended"); });
    return task;
  }
};

TEST_F(TasksTest, ATaskStepsFromTheNextFrameOnAndRestsWhilePaused) {
  KivoBaseTask task = Started();
  RunFrames(1);
  task.Pause();
  RunFrames(2);
  task.Unpause();
  RunFrames(5);
  // Frame 1 takes a step, frames 2 and 3 pass paused, frame 4 takes the second step and frame 5
  // finds the routine done.
  EXPECT_THAT(heard, ElementsAre("step@1", "step@4", "ended@5"));
  EXPECT_FALSE(task.Running());
}

TEST_F(TasksTest, AStoppedOrOrphanedTaskTakesNoFurtherStep) {
  Started().Stop();
  {
    const Tracked owner;
    // Destroying the owner counts as a stop, reported in the next frame.
    Started(&owner);
  }
  RunFrames(3);
  EXPECT_THAT(heard, ElementsAre("stopped@1", "stopped@1"));
}

TEST_F(TasksTest, EightItemsWorkAtOnceAndAFailingOneFreesItsPlace) {
  std::atomic<int> begun = 0;
  std::latch gate(1);
  for (int item = 0; item < 9; ++item) {
    KivoBaseThreadManager::RunAsync([&] {
      ++begun;
      gate.wait();
      throw std::runtime_error("failed");
    });
  }
  // The closed gate holds eight items, so the ninth can begin only when a throwing one has left
  // its place.
  EXPECT_TRUE(Await([&] { return begun >= 8; }));
  RunFrames(5);
  EXPECT_EQ(begun, 8);
  gate.count_down();
  EXPECT_TRUE(Await([&] { return begun == 9; }));
  // The items refer to locals of this test, so the workers must end before those go.
  At("KivoBaseThreadManager").DestroyNow();
}

TEST_F(TasksTest, TheManagerEndsOnlyAfterItsBusyWorkersAndANewOneTakesOver) {
  bool finished = false;
  KivoBaseThreadManager::RunAsync([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A plain bool is enough, because destroying the manager waits for the worker before the value
    // is read.
    finished = true;
  });
  At("KivoBaseThreadManager").DestroyNow();
  EXPECT_TRUE(finished);

  KivoBaseThreadManager::RunAsync(
      [this] { KivoBaseThreadManager::QueueOnMainThread([this] { Note("back"); }); });
  EXPECT_TRUE(Await([&] { return !heard.empty(); }));
}

TEST_F(TasksTest, MainThreadActionsRunWhenDueAndThoseTheyQueueAFrameLater) {
  KivoBaseThreadManager::QueueOnMainThread([this] { Note("late"); }, 0.5F);
  KivoBaseThreadManager::QueueOnMainThread([this] {
    Note("first");
    KivoBaseThreadManager::QueueOnMainThread([this] { Note("second"); });
  });
  RunFor(1);
  // Half a second is 30 frames of a sixtieth.
  EXPECT_THAT(heard, ElementsAre("first@1", "second@2", "late@30"));
}

TEST(ThreadPool, DisposingRunsWhatIsQueuedAndRefusesMore) {
  std::atomic<int> done = 0;
  KivoBaseThreadPool pool(3);
  for (int task = 0; task < 200; ++task) {
    pool.QueueTask([&] {
      // Of 200 tasks 28 throw, far more than there are workers, so a failure must not end its
      // thread.
      if (++done % 7 == 0) throw std::runtime_error("failed");
    });
  }
  pool.Dispose();
  EXPECT_EQ(done, 200);
  EXPECT_THROW(pool.QueueTask([] {}), std::logic_error);
}

}  // namespace
