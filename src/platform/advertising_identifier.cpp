/*
 * Answers a request from the values set in Device, one frame later.
 */
#include "platform/advertising_identifier.h"

#include "engine/core/routine.h"
#include "platform/device.h"

namespace {

// The coroutine keeps its own copies, since the caller's values may be gone by the next frame.
Routine AnswerLater(std::string identifier, AdvertisingIdentifier::Answer answer) {
  co_await NextFrame();
  answer(identifier, Device::adTrackingAllowed, "");
}

}  // namespace

bool AdvertisingIdentifier::Request(const Tracked* owner, Answer answer) {
  if (!Device::advertisingIdentifier) return false;
  Routines::Start(owner, AnswerLater(*Device::advertisingIdentifier, std::move(answer)));
  return true;
}
