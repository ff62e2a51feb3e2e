#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Kivo::Advertisement {

/// Delayed calls in game time, for objects that are no components. They outlive levels, and never run
/// within the call that asks for them.
class KivoAdInvokeHelper : public Component {
 public:
  /// Empty once the call has run or been cancelled.
  using Handle = Ref<RunningRoutine>;

  static KivoAdInvokeHelper& Instance();

  static Handle Invoke(std::function<void()> action, float seconds);
  template <class Action, class Parameter>
  static Handle Invoke(Action action, Parameter parameter, float seconds) {
    return Invoke(std::bind_front(std::move(action), std::move(parameter)), seconds);
  }
  static void CancelInvoke(const Handle& handle);

  static Routine DelayRun(std::function<void()> action, float seconds);

 private:
  static inline Ref<KivoAdInvokeHelper> instance;
};

/// At most one pending delayed call, which ends with the timer.
class KivoAdTimer {
 public:
  KivoAdTimer() = default;
  ~KivoAdTimer() { Cancel(); }
  KivoAdTimer(const KivoAdTimer&) = delete;
  KivoAdTimer& operator=(const KivoAdTimer&) = delete;

  /// Takes the place of the pending call.
  void Arm(float seconds, std::function<void()> action) {
    Cancel();
    handle = KivoAdInvokeHelper::Invoke(std::move(action), seconds);
  }

  void Cancel() { KivoAdInvokeHelper::CancelInvoke(handle); }

 private:
  KivoAdInvokeHelper::Handle handle;
};

}  // namespace Kivo::Advertisement
