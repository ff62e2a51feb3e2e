#include "engine/core/workers.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kMostThreads = 7;

class Pool {
 public:
  Pool() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads + 1) - 1;
    for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
  }

  ~Pool() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    wake.notify_all();
  }

  int Count() const { return int(threads.size()); }

  void Post(std::function<void()> task) {
    {
      const std::scoped_lock lock(mutex);
      tasks.push_back(std::move(task));
    }
    wake.notify_one();
  }

 private:
  void Serve() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || !tasks.empty(); });
      if (stopping) return;
      const std::function<void()> task = std::move(tasks.front());
      tasks.pop_front();
      lock.unlock();
      task();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> tasks;
  bool stopping = false;
  std::vector<std::jthread> threads;  // last, so that they stop before what they use goes
};

Pool& ThePool() {
  // A forked process has none of its parent's threads, and starts a pool of its own. The parent's is left
  // untouched, for one of its threads may have held its lock.
  static pid_t owner = 0;
  static std::unique_ptr<Pool> pool;
  if (owner != getpid()) {
    [[maybe_unused]] Pool* parents = pool.release();
    pool = std::make_unique<Pool>();
    owner = getpid();
  }
  return *pool;
}

/// Shared with the workers, which may come to it after the caller has gone.
struct Pieces {
  Pieces(const std::function<void(int)>& work, int count) : work(work), count(count) {}

  std::function<void(int)> work;
  int count;
  std::atomic<int> next = 0;
  std::atomic<int> done = 0;
  std::mutex mutex;
  std::condition_variable finished;

  void TakeAll() {
    for (int piece = next++; piece < count; piece = next++) {
      work(piece);
      if (++done == count) {
        const std::scoped_lock lock(mutex);
        finished.notify_all();
      }
    }
  }
};

}  // namespace

int Workers::Count() { return ThePool().Count(); }

void Workers::ForEach(int count, const std::function<void(int piece)>& work) {
  if (count <= 0) return;
  const auto pieces = std::make_shared<Pieces>(work, count);
  for (int helper = std::min(Count(), count - 1); helper > 0; --helper) {
    Post([pieces] { pieces->TakeAll(); });
  }
  pieces->TakeAll();
  std::unique_lock lock(pieces->mutex);
  pieces->finished.wait(lock, [&] { return pieces->done == count; });
}

void Workers::Post(std::function<void()> task) { ThePool().Post(std::move(task)); }
