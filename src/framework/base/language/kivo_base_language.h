#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace Kivo::Base {

/// The names are also those of the language files and what the backend is sent. `English` is the language
/// of the source texts.
enum class KivoBaseLanguage {
  ChineseSimplified = 1,
  ChineseTraditional,
  Danish,
  Dutch,
  English,
  EnglishAU,
  EnglishGB,
  Finnish,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Swedish,
  Turkish,
};
BOOST_DESCRIBE_ENUM(KivoBaseLanguage, ChineseSimplified, ChineseTraditional, Danish, Dutch, English,
                    EnglishAU, EnglishGB, Finnish, French, German, Indonesian, Italian, Japanese, Korean,
                    Portuguese, Russian, Spanish, Swedish, Turkish)

}  // namespace Kivo::Base

/// The standard tag of each language.
struct KivoBaseLanguageTagToName {
  static constexpr std::string_view ChineseSimplified = "zh-CN", ChineseTraditional = "zh-TW", Danish = "da",
                                    Dutch = "nl", English = "en", EnglishAU = "en-AU", EnglishGB = "en-GB",
                                    Finnish = "fi", French = "fr", German = "de", Indonesian = "id",
                                    Italian = "it", Japanese = "ja", Korean = "ko", Portuguese = "pt-BR",
                                    Russian = "ru", Spanish = "es", Swedish = "sv", Turkish = "tr";
};
