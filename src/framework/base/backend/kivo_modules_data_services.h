#pragma once

#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace Kivo::Base {

/// The members of a backend reply.
struct KivoModulesDataServicesKeys {
  static constexpr std::string_view crossPromotionData = "crosspromotionData";
  static constexpr std::string_view crossPromotion3Data = "crosspromotion3Data";
  static constexpr std::string_view interstitialData = "interstitialData";
};

struct KivoModulesDataPerser {
  /// The member as compact JSON; empty when the reply lacks it.
  static std::string GetModuleData(const Data& reply, std::string_view key) {
    return reply.Has(key) ? reply[key].Dump() : std::string();
  }
};

/// Cuts a backend reply into the modules' parts.
struct KivoModulesDataServices {
  /// Publishes all three parts, present or not. A reply that is no JSON object publishes nothing.
  static void GetModulesDataAndSendToModule(std::string_view reply);
};

}  // namespace Kivo::Base
