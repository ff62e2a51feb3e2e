/*
 * Runs actions after a delay, each as a routine on one lasting component that the first use
 * creates.
 */
#include "framework/advertising/helpers/kivo_ad_invoke_helper.h"

#include "engine/scene/scene.h"

namespace Kivo::Advertisement {

KivoAdInvokeHelper& KivoAdInvokeHelper::Instance() {
  if (!instance) {
    instance =
        &Scene::CreateLasting<KivoAdInvokeHelper>("Kivo.Advertisement.Core.InvokeHelper.KivoAdInvokeHelper");
  }
  return *instance;
}

KivoAdInvokeHelper::Handle KivoAdInvokeHelper::Invoke(std::function<void()> action, float seconds) {
  return Instance().StartRoutine(DelayRun(std::move(action), seconds));
}

void KivoAdInvokeHelper::CancelInvoke(const Handle& handle) {
  // An empty handle has nothing left to stop, so cancelling late or twice does nothing.
  if (handle) handle->Stop();
}

// Takes the action by value, because the routine outlives the call that started it.
Routine KivoAdInvokeHelper::DelayRun(std::function<void()> action, float seconds) {
  co_await WaitSeconds(seconds);
  action();
}

}  // namespace Kivo::Advertisement
