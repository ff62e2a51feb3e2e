/*
 * Turns a loosely written flag into a bool by comparing its lower-case form with a fixed set of
 * words.
 */
#include "framework/base/data/kivo_base_runtime_data_converter.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace Kivo::Base {

bool KivoBaseBoolConverter::ToBoolean(std::string_view text) {
  const std::string word = ToLower(text);
  if (word == "true" || word == "t" || word == "1") return true;
  if (word == "false" || word == "f" || word == "0" || word.empty()) return false;
  // Nothing is trimmed, so "true" with a space after it ends here too.
  throw std::invalid_argument("You can't cast a weird value to a bool!");
}

}  // namespace Kivo::Base
