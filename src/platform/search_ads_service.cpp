#include "platform/search_ads_service.h"

#include "engine/core/routine.h"
#include "platform/device.h"

namespace {

Routine AnswerLater(std::string attribution, std::function<void(const std::string&)> answer) {
  co_await NextFrame();
  answer(attribution);
}

}  // namespace

void SearchAdsService::Request(const Tracked* owner, std::function<void(const std::string&)> answer) {
  if (!Device::IsIOS() || !Device::searchAdsAttribution) return;
  Routines::Start(owner, AnswerLater(*Device::searchAdsAttribution, std::move(answer)));
}
