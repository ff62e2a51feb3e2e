#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Kivo::CrossPromotion {

/// Runs actions after a delay in game time. Its object goes with its level, and what is pending with it.
class CPInvokeHelper : public Component {
 public:
  using Action = std::function<void()>;
  using Handle = Ref<RunningRoutine>;

  static CPInvokeHelper& Instance();

  static Handle Invoke(Action action, float seconds) {
    return Instance().LocalInvoke(std::move(action), seconds);
  }
  template <class Function, class Value>
  static Handle Invoke(Function action, Value argument, float seconds) {
    return Invoke(std::bind_front(std::move(action), std::move(argument)), seconds);
  }
  /// An empty handle, as that of an action that has run, is ignored.
  static void CancelInvoke(const Handle& handle) { Instance().LocalCancelInvoke(handle); }
  static void CleanInvokes();
  /// For the caller to run: it is neither started nor cancelled here.
  static Routine DelayRun(Action action, float seconds);

  Handle LocalInvoke(Action action, float seconds) {
    return StartRoutine(ExecuteMethodAfterSeconds(std::move(action), seconds));
  }
  void LocalCancelInvoke(const Handle& handle);
  Routine ExecuteMethodAfterSeconds(Action action, float seconds) {
    return DelayRun(std::move(action), seconds);
  }

 private:
  static inline Ref<CPInvokeHelper> instance;
};

}  // namespace Kivo::CrossPromotion
