#pragma once

#include <string>
#include <string_view>

#include "framework/base/language/kivo_base_language_text_snippet.h"

namespace Kivo::CrossPromotion {

/// `text` in the device's language, from the module's main dictionary.
std::string Localized(std::string_view text);

class KivoBaseLanguageTextSnippetCrossPromotion : public Base::KivoBaseLanguageTextSnippet {
 public:
  std::string GetModuleKey() const override { return Base::KivoBaseModuleKeys::KivoCrosspromotion; }
};

}  // namespace Kivo::CrossPromotion
