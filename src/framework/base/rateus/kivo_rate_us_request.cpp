#include "framework/base/rateus/kivo_rate_us_request.h"

#include "framework/base/parentslock/kivo_parents_lock_manager.h"
#include "framework/base/popup/kivo_generic_message_pop_up.h"
#include "framework/base/rateus/kivo_rate_us.h"

namespace Kivo::Base {

namespace {

constexpr char kAskRateUsQuestion[] = "Enjoying Mossberry? Give a rating and let us know";
constexpr char kYes[] = "Yes";
constexpr char kNo[] = "No";

void OnParentsLockFinished(bool unlocked) {
  if (unlocked) KivoRateUs::RequestNativeRateUsPopup();
}

void IsRatingDesired(bool desired) {
  if (desired) KivoParentsLockManager::Show(OnParentsLockFinished, false, false);
}

}  // namespace

void KivoRateUsRequest::ShowRateUsRequestPopup() {
  KivoGenericMessagePopUp::ShowTwoButton(kAskRateUsQuestion, kYes, kNo, IsRatingDesired);
}

}  // namespace Kivo::Base
