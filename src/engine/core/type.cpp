/*
 * Looks up described fields and methods by name, and turns a content value into an `Argument`
 * according to its kind.
 */
#include "engine/core/type.h"

#include <algorithm>

namespace {

/// From the back, so that a class's own entry hides its base's.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
  // This points into the vector, so it holds only until an entry is added.
  return found == entries.rend() ? nullptr : &*found;
}

}  // namespace

Argument Argument::Read(const Data& data) {
  if (data.IsNull()) return {};
  if (data.IsBool()) return data.As<bool>();
  if (data.IsString()) return data.As<std::string>();
  if (data.IsArray()) return data.As<Vec3>();
  // The number's text decides its type: 2 is read as an int, 2.5 or 1e-3 as a float.
  const bool whole = data.Dump().find_first_of(".eE") == std::string::npos;
  return whole ? Argument(data.As<int>()) : Argument(data.As<float>());
}

const TypeInfo::Field* TypeInfo::FindField(std::string_view fieldName) const {
  return FindByName(fields, fieldName);
}

const TypeInfo::Method* TypeInfo::FindMethod(std::string_view methodName) const {
  return FindByName(methods, methodName);
}
