#pragma once

#include <string>
#include <string_view>

namespace Kivo::CrossPromotion {

/// Keeps the last document that parsed, as it was received, so that the next start has content at once.
struct CPDataPersistance {
  /// Empty when there is none.
  static std::string ReadCPDataFromCache();
  static void WriteCPDataFromBackend(std::string_view json);
  static void KillThemAll();
};

}  // namespace Kivo::CrossPromotion
