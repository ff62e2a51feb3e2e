#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// A few threads, started once and kept, for work that the main thread hands off: reading files ahead of
/// their use, and the parts of a frame that split into independent pieces. Tasks start in the order given,
/// and run side by side.
class Workers {
 public:
  /// The threads besides the caller's; at least one.
  static int Count();

  /// Runs `task` on a worker. The future gives its result, or rethrows what it threw.
  template <class Task>
  static std::future<std::invoke_result_t<Task>> Run(Task task) {
    auto packaged = std::make_shared<std::packaged_task<std::invoke_result_t<Task>()>>(std::move(task));
    auto result = packaged->get_future();
    Post([packaged] { (*packaged)(); });
    return result;
  }

  /// Calls `work` for each of 0 to `count` - 1, on the workers and on the calling thread, and returns when
  /// all calls have returned. The caller takes pieces too, so this ends even while the workers are busy.
  /// `work` must not throw.
  static void ForEach(int count, const std::function<void(int piece)>& work);

 private:
  static void Post(std::function<void()> task);
};
