/*
 * Holds the test-mode flag and tier in memory and writes both to one preferences entry at each
 * change. The record is a short JSON text that goes through `Xor` and then Base64; loading takes
 * the same steps backwards. `Xor` serves both directions, since applying the same key twice
 * restores the bytes.
 */
#include "framework/base/testmode/kivo_base_test_mode_data_manager.h"

#include <filesystem>

#include "engine/io/preferences.h"
#include "framework/base/testmode/base64.h"
#include "platform/product.h"

namespace Kivo::Base {

namespace {

constexpr std::string_view kPrefsStoringKey = "TestModeData";

/// With the low byte of each of the key's UTF-16 units.
std::string Xor(std::string_view text, std::string_view key) {
  // The key advances by UTF-16 unit, not by UTF-8 byte: "é" is two bytes in UTF-8 but supplies the
  // single key byte 0xE9.
  const std::u16string units = std::filesystem::path(std::u8string(key.begin(), key.end())).u16string();
  std::string bytes(text);
  // An empty key would make the remainder below divide by zero.
  if (units.empty()) return bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<char>(units[i % units.size()]);
  return bytes;
}

std::string StoringKey() { return KivoBaseTestModeDataManager::XORencrypt(kPrefsStoringKey, Product::name); }

}  // namespace

KivoBaseTestModeDataManager::KivoBaseTestModeDataManager(bool forceTestModeOn) : data(LoadData()) {
  // Forcing comes before the reset, so a forced start keeps its stored tier. The forced flag is
  // saved and therefore still holds at later starts without the force.
  if (!data.isTestModeEnabled && forceTestModeOn) SetIsEnabled(true);
  if (!data.isTestModeEnabled) SetTierType(KivoBaseTestModeTierType::Production);
}

void KivoBaseTestModeDataManager::SetIsEnabled(bool isEnabled) {
  data.isTestModeEnabled = isEnabled;
  SaveData(data);
}

void KivoBaseTestModeDataManager::SetTierType(KivoBaseTestModeTierType tier) {
  data.testModeTierType = tier;
  SaveData(data);
}

KivoBaseTestModeData KivoBaseTestModeDataManager::LoadData() {
  try {
    const DataFile stored =
        DataFile::Parse(XORdecrypt(Preferences::GetString(StoringKey()), Product::name).value_or(""));
    const auto tier = static_cast<KivoBaseTestModeTierType>(stored.Root().Get("testModeTierType", 0));
    // A number that names no tier becomes Production, while the stored flag is kept.
    return {stored.Root().Get("isTestModeEnabled", false),
            EnumName(tier).empty() ? KivoBaseTestModeTierType::Production : tier};
  } catch (const ContentError&) {
    return {};
  }
}

void KivoBaseTestModeDataManager::SaveData(const KivoBaseTestModeData& record) {
  // The tier is stored as its number, for example 2 for Staging, so reordering the enumerators
  // would change what saved records mean.
  const std::string json = fmt::format(R"({{"isTestModeEnabled":{},"testModeTierType":{}}})",
                                       record.isTestModeEnabled, static_cast<int>(record.testModeTierType));
  Preferences::SetString(StoringKey(), XORencrypt(json, Product::name));
  Preferences::Save();
}

std::string KivoBaseTestModeDataManager::XORencrypt(std::string_view text, std::string_view key) {
  return Base64::Encode(Xor(text, key));
}

std::optional<std::string> KivoBaseTestModeDataManager::XORdecrypt(std::string_view text,
                                                                   std::string_view key) {
  const auto bytes = Base64::Decode(text);
  return bytes ? std::optional(Xor(*bytes, key)) : std::nullopt;
}

}  // namespace Kivo::Base
