#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Kivo::Base {

/// A fixed number of worker threads, which take the queued tasks in order and in turn.
class KivoBaseThreadPool {
 public:
  explicit KivoBaseThreadPool(int size);
  ~KivoBaseThreadPool() { Dispose(); }

  /// From any thread. What the task throws is dropped. Throws a `std::logic_error` once `Dispose` has begun.
  void QueueTask(std::function<void()> task);

  /// Waits until every queued task has run and the workers have ended. Not to be called from a task.
  void Dispose();

 private:
  void Work(int worker);
  /// Empty when the worker is to end.
  std::function<void()> AwaitTask(int worker);

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> tasks;
  std::deque<int> idleWorkers;  // the longest idle first
  bool disallowAdd = false;
  std::vector<std::jthread> threads;
};

}  // namespace Kivo::Base
