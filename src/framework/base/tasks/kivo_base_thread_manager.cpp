#include "framework/base/tasks/kivo_base_thread_manager.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Kivo::Base {

namespace {

using Action = KivoBaseThreadManager::Action;

/// Actions on their way to the main thread.
class MainThreadQueue {
 public:
  void SetClock(double time) {
    const std::scoped_lock lock(mutex);
    now = time;
  }

  void Add(Action action, float delay) {
    const std::scoped_lock lock(mutex);
    if (delay == 0) {
      actions.push_back(std::move(action));
    } else {
      delayed.push_back({now + delay, std::move(action)});
    }
  }

  /// The undelayed first, each kind in the order queued.
  std::vector<Action> TakeDue() {
    const std::scoped_lock lock(mutex);
    std::vector<Action> due = std::exchange(actions, {});
    const auto isDue = [&](const DelayedQueueItem& item) { return Time::Reached(now, item.time); };
    for (DelayedQueueItem& item : delayed) {
      if (isDue(item)) due.push_back(std::move(item.action));
    }
    std::erase_if(delayed, isDue);
    return due;
  }

 private:
  struct DelayedQueueItem {
    double time;
    Action action;
  };

  std::mutex mutex;
  double now = 0;  // the game's clock, which other threads may not read
  std::vector<Action> actions;
  std::vector<DelayedQueueItem> delayed;
};

const std::thread::id kMainThread = std::this_thread::get_id();
MainThreadQueue queue;

}  // namespace

KivoBaseThreadManager& KivoBaseThreadManager::Current() {
  static Ref<KivoBaseThreadManager> current;
  if (!current) current = &Scene::CreateLasting<KivoBaseThreadManager>("KivoBaseThreadManager");
  // So that a delay queued from the main thread counts from now, not from the last update.
  queue.SetClock(Time::Now());
  return *current;
}

void KivoBaseThreadManager::RunAsync(Action action) {
  KivoBaseThreadManager& manager = Current();
  manager.waiting.push_back(std::move(action));
  manager.HandOverWaiting();
}

void KivoBaseThreadManager::QueueOnMainThread(Action action, float time) {
  if (std::this_thread::get_id() == kMainThread) Initialize();
  queue.Add(std::move(action), time);
}

void KivoBaseThreadManager::Update() {
  HandOverWaiting();
  queue.SetClock(Time::Now());
  for (const Action& action : queue.TakeDue()) action();
}

void KivoBaseThreadManager::HandOverWaiting() {
  for (; !waiting.empty() && numThreads < kMaxThreads; waiting.pop_front()) {
    if (!pool) pool.emplace(kMaxThreads);
    ++numThreads;
    pool->QueueTask([this, action = std::move(waiting.front())] {
      try {
        action();
      } catch (...) {
        // Its place must come free all the same.
      }
      --numThreads;
    });
  }
}

}  // namespace Kivo::Base
