/*
 * Keeps one table of component types, sorted by name, that registration fills and level building
 * searches; adding a name a second time replaces its entry.
 */
#include "engine/scene/component_types.h"

#include <map>

namespace {

std::map<std::string_view, ComponentTypes::Entry> entries;

}  // namespace

void ComponentTypes::Add(Entry entry) { entries.insert_or_assign(entry.type->name, entry); }

const ComponentTypes::Entry* ComponentTypes::Find(std::string_view name) {
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : &found->second;
}

std::vector<std::string_view> ComponentTypes::Names() {
  std::vector<std::string_view> names;
  for (const auto& [name, entry] : entries) names.push_back(name);
  return names;
}
