/*
 * Parses a backend reply once, then cuts three members out of it and publishes each as JSON text
 * through an event type of its own. A reply that yields no object is logged and dropped before the
 * first event goes out.
 */
#include "framework/base/backend/kivo_modules_data_services.h"

#include "framework/base/events/module_events.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::Base {

namespace {

std::optional<DataFile> ParseObject(std::string_view text) {
  try {
    DataFile file = DataFile::Parse(text);
    // Text such as "[1]" or "3" is valid JSON and raises no error, so the root's kind is checked
    // as well.
    if (file.Root().IsObject()) return file;
  } catch (const ContentError&) {
    // No more of an object than an array is.
  }
  return std::nullopt;
}

template <class TEvent>
void Send(const DataFile& reply, std::string_view key) {
  KivoBaseEventAggregator::GetEvent<TEvent>().Publish(
      KivoModulesDataPerser::GetModuleData(reply.Root(), key));
}

}  // namespace

void KivoModulesDataServices::GetModulesDataAndSendToModule(std::string_view reply) {
  const auto parsed = ParseObject(reply);
  if (!parsed) {
    KivoLogger::LogError("KivoModulesDataServices", "The backend's reply is no JSON object. Ignoring it.");
    return;
  }
  Send<OnCPReceiveDataEvent>(*parsed, KivoModulesDataServicesKeys::crossPromotionData);
  Send<OnCP3ReceiveDataEvent>(*parsed, KivoModulesDataServicesKeys::crossPromotion3Data);
  Send<OnInterstitialReceiveDataEvent>(*parsed, KivoModulesDataServicesKeys::interstitialData);
}

}  // namespace Kivo::Base
