/*
 * Converts SaveData to XML text and back by walking the described fields of each record. Element
 * and ReadElement are recursive counterparts that branch at compile time on record, array, enum or
 * plain value, so a newly described field of a supported kind needs no code here. A new array item
 * type does need its own kItemName. DeserializeObject fills a default-built SaveData and gives it
 * out only if every value it read was well formed.
 */
#include "game/shell/save/save_data_xml.h"

#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>

#include "engine/core/text.h"

namespace {

// Needs no line feed at its end, because Element starts with one.
constexpr std::string_view kDeclaration = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>";
constexpr std::string_view kNamespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

/// An array's items are named after their type.
template <class T>
constexpr const char* kItemName = nullptr;
// Writer and reader share these names. If one changes, items stored under the old name are skipped
// on reading.
template <>
constexpr const char* kItemName<IcecreamContainerData> = "IcecreamContainerData";
template <>
constexpr const char* kItemName<OriginalTasteData> = "OriginalTasteData";
template <>
constexpr const char* kItemName<AddOnStuffData> = "AddOnStuffData";
template <>
constexpr const char* kItemName<TasteType> = "TasteType";
template <>
constexpr const char* kItemName<AddOnSutffType> = "AddOnSutffType";

template <class T>
concept Array = requires(T array) {
  array.emplace_back();
};

/// The element with a line feed in front of each of its lines.
template <class T>
std::string Element(std::string_view name, const T& value, int depth, std::string_view attributes = "") {
  // Two spaces a level: an element at depth 2 is indented by four.
  const std::string newLine = "\n" + std::string(2 * depth, ' ');
  std::string content;
  if constexpr (Record<T>) {
    ForEachField(
        value, [&](std::string_view field, const auto& part) { content += Element(field, part, depth + 1); });
    content += newLine;
  } else if constexpr (Array<T>) {
    // Reads back as an empty vector, since the element has no children.
    if (value.empty()) return fmt::format("{}<{} />", newLine, name);
    for (const auto& item : value) content += Element(kItemName<typename T::value_type>, item, depth + 1);
    content += newLine;
  } else if constexpr (NamedEnum<T>) {
    content = EnumName(value);
  } else {
    // The text is not escaped for XML, which holds for the numbers and bools that arrive here. A
    // float is written in its shortest exact form, so 1.01F gives "1.01" and reads back equal.
    content = fmt::to_string(value);
  }
  return fmt::format("{0}<{1}{2}>{3}</{1}>", newLine, name, attributes, content);
}

template <class T>
bool ReadText(std::string_view text, T& value) {
  if constexpr (NamedEnum<T>) {
    const auto parsed = ParseEnum<T>(text);
    // An unknown name leaves the value as it was and counts as a failure, which rejects the whole
    // text.
    value = parsed.value_or(value);
    return parsed.has_value();
  } else if constexpr (std::same_as<T, bool>) {
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
  } else {
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The number must fill the text: "12abc" stops after 12 and fails, and so does an empty text.
    return error == std::errc() && end == last;
  }
}

template <class T>
bool ReadElement(pugi::xml_node element, T& value) {
  bool sound = true;
  if constexpr (Record<T>) {
    ForEachField(value, [&](std::string_view field, auto& part) {
      // Only the first child of this name is read if there are several.
      if (const pugi::xml_node child = element.child(std::string(field).c_str()))
        sound &= ReadElement(child, part);
    });
  } else if constexpr (Array<T>) {
    for (const pugi::xml_node item : element.children(kItemName<typename T::value_type>)) {
      sound &= ReadElement(item, value.emplace_back());
    }
  } else {
    // Trimmed first because from_chars accepts no leading blanks and the comparisons need the bare
    // word.
    sound = ReadText(Trim(element.child_value()), value);
  }
  return sound;
}

}  // namespace

std::string SerializeObject(const SaveData& data) {
  return std::string(kDeclaration) + Element("SaveData", data, 0, kNamespaces);
}

std::optional<SaveData> DeserializeObject(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  const pugi::xml_node root = document.child("SaveData");
  SaveData data;
  if (!root || !ReadElement(root, data)) return std::nullopt;
  return data;
}
