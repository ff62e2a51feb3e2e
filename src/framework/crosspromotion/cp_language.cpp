/*
 * Looks up a text in the cross-promotion module's own section of the language manager, so callers
 * need not name the module.
 */
#include "framework/crosspromotion/cp_language.h"

#include "framework/base/language/kivo_base_language_manager.h"

namespace Kivo::CrossPromotion {

using namespace Base;

std::string Localized(std::string_view text) {
  return KivoBaseLanguageManager::Instance().GetModuleLocalizedText(KivoBaseModuleKeys::KivoCrosspromotion,
                                                                    text);
}

}  // namespace Kivo::CrossPromotion
