/*
 * Hands queued tasks to worker threads in strict rotation. `tasks`, `idleWorkers` and
 * `disallowAdd` are shared under one mutex, and `changed` tells the workers of a change in them.
 * Each worker goes round between waiting for its turn, running a task outside the lock and joining
 * the back of the idle queue.
 */
#include "framework/base/tasks/kivo_base_thread_pool.h"

#include <pthread.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Kivo::Base {

KivoBaseThreadPool::KivoBaseThreadPool(int size) {
  const std::scoped_lock lock(mutex);
  for (int worker = 0; worker < size; ++worker) {
    idleWorkers.push_back(worker);
    threads.emplace_back(&KivoBaseThreadPool::Work, this, worker);
  }
}

void KivoBaseThreadPool::QueueTask(std::function<void()> task) {
  const std::scoped_lock lock(mutex);
  if (disallowAdd) {
    throw std::logic_error("This ThreadPool instance is in the process of being disposed, can't add anymore");
  }
  if (task) tasks.push_back(std::move(task));
  changed.notify_all();
}

void KivoBaseThreadPool::Dispose() {
  std::unique_lock lock(mutex);
  disallowAdd = true;
  changed.notify_all();
  // Emptying `threads` makes a second call find nothing to join. The lock has to go first, since
  // ending workers need it.
  const auto ending = std::exchange(threads, {});
  lock.unlock();  // for the workers, which are joined as `ending` goes
}

void KivoBaseThreadPool::Work(int worker) {
  pthread_setname_np(pthread_self(), ("Worker " + std::to_string(worker)).c_str());
  while (const auto task = AwaitTask(worker)) {
    try {
      task();
    } catch (...) {
      // There is nobody to tell: the log belongs to the main thread.
    }
    const std::scoped_lock lock(mutex);
    idleWorkers.push_back(worker);
  }
}

std::function<void()> KivoBaseThreadPool::AwaitTask(int worker) {
  std::unique_lock lock(mutex);
  // A waiting worker's number is always in `idleWorkers`, so `front()` has an element. One
  // particular worker must wake, hence `notify_all` throughout.
  changed.wait(lock, [&] { return tasks.empty() ? disallowAdd : idleWorkers.front() == worker; });
  if (tasks.empty()) return {};

  auto task = std::move(tasks.front());
  tasks.pop_front();
  idleWorkers.pop_front();
  changed.notify_all();
  return task;
}

}  // namespace Kivo::Base
