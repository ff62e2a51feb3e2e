#pragma once

#include <coroutine>
#include <memory>

#include "engine/core/ref.h"

/// What a routine waits for: a later frame in which game time, or real time, has moved on by `seconds`.
class Wait {
 public:
  Wait(float seconds, bool realTime) : seconds(seconds), realTime(realTime) {}

  float seconds;
  bool realTime;
};

inline Wait NextFrame() { return {0, false}; }
inline Wait WaitSeconds(float seconds) { return {seconds, false}; }
inline Wait WaitRealSeconds(float seconds) { return {seconds, true}; }

/// A function that runs across frames. It may `co_await` one of the waits above, or another routine.
/// Take its parameters by value, and make it a method or function: a lambda's captures die too soon.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine routine);
    void return_void() {}
    void unhandled_exception() { throw; }

    std::uint64_t dueFrame = 0;
    double dueTime = 0;
    bool realTime = false;
    std::unique_ptr<Routine> awaited;
  };

  Routine(Routine&& other) noexcept;
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Runs up to the next wait, if the present one is over. False once the routine has ended.
  bool Advance();

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

/// A started routine. A `Ref` to it reads as empty once it has ended or been stopped.
class RunningRoutine : public Tracked {
 public:
  RunningRoutine(const Tracked* owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

  /// A routine that stops itself still runs up to its next wait.
  void Stop();

 private:
  friend class Routines;

  void Advance();

  Ref<const Tracked> owner;
  Routine routine;
  bool stopped = false;
};

class Routines {
 public:
  /// Runs the routine up to its first wait, within this call. It ends with `owner`, if one is given.
  static Ref<RunningRoutine> Start(const Tracked* owner, Routine routine);
  static void StopAll(const Tracked* owner);

  /// Resumes those whose wait is over. Once a frame.
  static void Step();
  static void Clear();
};
