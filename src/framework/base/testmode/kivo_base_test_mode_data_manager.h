#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace Kivo::Base {

/// Which backend the configuration is fetched from.
BOOST_DEFINE_ENUM_CLASS(KivoBaseTestModeTierType, Production, Preview, Staging)

struct KivoBaseTestModeData {
  bool isTestModeEnabled = false;
  KivoBaseTestModeTierType testModeTierType = KivoBaseTestModeTierType::Production;
};

/// Keeps test mode's state in the preferences, scrambled against the casual eye. Every change is saved.
class KivoBaseTestModeDataManager {
 public:
  /// Loads the state. With test mode off, and not forced on, the tier returns to Production.
  explicit KivoBaseTestModeDataManager(bool forceTestModeOn);

  const KivoBaseTestModeData& Data() const { return data; }
  void SetIsEnabled(bool isEnabled);
  void SetTierType(KivoBaseTestModeTierType tier);

  /// The defaults when nothing readable is stored.
  static KivoBaseTestModeData LoadData();
  static void SaveData(const KivoBaseTestModeData& record);

  /// The text's bytes, XORed with the repeated key, in Base64. An empty key changes no byte.
  static std::string XORencrypt(std::string_view text, std::string_view key);
  /// None for a text that is not Base64.
  static std::optional<std::string> XORdecrypt(std::string_view text, std::string_view key);

 private:
  KivoBaseTestModeData data;
};

}  // namespace Kivo::Base
