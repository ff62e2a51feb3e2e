#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/shell/save/save_data.h"

/// The text of a save file: UTF-8 XML that begins with a byte-order mark.
std::string SerializeObject(const SaveData& data);

/// Absent elements keep their defaults and unknown ones are skipped. None for text that is not
/// well-formed or holds a value of the wrong form.
std::optional<SaveData> DeserializeObject(std::string_view text);
