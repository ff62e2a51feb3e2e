#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "framework/base/tasks/kivo_base_thread_pool.h"

namespace Kivo::Base {

/// Runs short work in the background, and takes actions back to the main thread. When it is destroyed it
/// waits for the work that has begun and drops the rest.
class KivoBaseThreadManager : public Component {
 public:
  using Action = std::function<void()>;

  static constexpr int kMaxThreads = 8;

  /// These three are for the main thread. They make a manager when there is none.
  static void Initialize() { Current(); }
  static KivoBaseThreadManager& Current();
  /// Work beyond `kMaxThreads` items waits its turn. What it throws is dropped.
  static void RunAsync(Action action);

  /// From any thread: runs `action` in a manager's next update that is `time` seconds of game time away.
  static void QueueOnMainThread(Action action, float time = 0);

 private:
  void Update() override;
  void OnDestroy() override { pool.reset(); }

  void HandOverWaiting();

  std::deque<Action> waiting;
  std::atomic<int> numThreads = 0;  // work items in the pool
  std::optional<KivoBaseThreadPool> pool;
};

}  // namespace Kivo::Base
