#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Kivo::Base {

/// Gathers runtime data as pairs of texts.
struct KivoBaseRuntimeDataConverter {
  static void AddRuntimeDataToDictionary(const std::string& key, std::string value) {
    runtimeDataDictionary[key] = std::move(value);
  }

  static inline std::map<std::string, std::string> runtimeDataDictionary;
};

struct KivoBaseBoolConverter {
  /// "true", "t" or "1"; "false", "f", "0" or nothing; in any letter case. Throws for any other text.
  static bool ToBoolean(std::string_view text);
};

}  // namespace Kivo::Base
