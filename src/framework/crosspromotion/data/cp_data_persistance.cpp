/*
 * Keeps the document under a single preferences key and passes no failure on to the caller: a
 * failed save is only logged.
 */
#include "framework/crosspromotion/data/cp_data_persistance.h"

#include "engine/io/preferences.h"
#include "framework/base/logging/kivo_logger.h"

namespace Kivo::CrossPromotion {

namespace {

constexpr char kCacheKey[] = "CPDataCache";

}  // namespace

std::string CPDataPersistance::ReadCPDataFromCache() { return Preferences::GetString(kCacheKey); }

void CPDataPersistance::WriteCPDataFromBackend(std::string_view json) {
  Preferences::SetString(kCacheKey, json);
  if (std::error_code error; !Preferences::Save(error))
    KivoLogger::LogError("CPDataPersistance", error.message());
}

// Leaves the language name alone, which CPDataManager stores under a key of its own.
void CPDataPersistance::KillThemAll() { Preferences::DeleteKey(kCacheKey); }

}  // namespace Kivo::CrossPromotion
