/*
 * Runs delayed actions as routines on one scene object, created on first use.
 */
#include "framework/crosspromotion/cp_invoke_helper.h"

#include "engine/scene/scene.h"

namespace Kivo::CrossPromotion {

CPInvokeHelper& CPInvokeHelper::Instance() {
  if (!instance) instance = &Scene::Create("CPInvokeHelper").Add<CPInvokeHelper>();
  return *instance;
}

void CPInvokeHelper::CleanInvokes() {
  // Does not create the object merely to stop nothing.
  if (instance) instance->StopAllRoutines();
}

// Takes the action by value, which keeps it alive during the wait.
Routine CPInvokeHelper::DelayRun(Action action, float seconds) {
  co_await WaitSeconds(seconds);
  action();
}

void CPInvokeHelper::LocalCancelInvoke(const Handle& handle) {
  if (handle) handle->Stop();
}

}  // namespace Kivo::CrossPromotion
