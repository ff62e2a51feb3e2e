/*
 * Keeps options in a plain list that is searched from the front, ignoring letter case. Setting a
 * name again replaces its value but keeps the first spelling.
 */
#include "engine/tween/tween_options.h"

#include <algorithm>
#include <cctype>

TweenOptions& TweenOptions::Set(std::string_view name, Value value) {
  if (const auto index = IndexOf(name)) {
    entries[*index].value = std::move(value);
  } else {
    entries.push_back({std::string(name), std::move(value)});
  }
  return *this;
}

TweenOptions& TweenOptions::SetTarget(std::string_view name, const Ref<SceneObject>& target) {
  // A reference whose object was destroyed is still passed on as a reference.
  if (!target && !target.Expired()) return Set(name, Argument());
  return Set(name, Argument(Ref<Tracked>(target)));
}

Argument TweenOptions::GetArgument(std::string_view name) const {
  // An option of another kind, such as a curve, also gives nothing.
  const auto* argument = Find<Argument>(name);
  return argument ? *argument : Argument();
}

std::optional<std::size_t> TweenOptions::IndexOf(std::string_view name) const {
  // `std::tolower` is undefined for negative characters, hence `unsigned char`.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (std::ranges::equal(entries[i].name, name, sameLetter)) return i;
  }
  return std::nullopt;
}
