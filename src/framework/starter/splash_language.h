#pragma once

#include "framework/base/language/kivo_base_language_checker.h"

namespace Kivo::Starter2 {

/// The video and the logo come in Chinese, for both its scripts, and in English for everyone else.
inline bool IsSplashChinese() {
  const Base::KivoBaseLanguage language = Base::KivoBaseLanguageChecker::GetLanguage();
  return language == Base::KivoBaseLanguage::ChineseSimplified ||
         language == Base::KivoBaseLanguage::ChineseTraditional;
}

}  // namespace Kivo::Starter2
