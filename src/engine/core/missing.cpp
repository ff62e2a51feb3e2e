/*
 * Keeps names in a set, whose uniqueness and order `Names` copies out.
 */
#include "engine/core/missing.h"

#include <set>

namespace {

std::set<std::string> names;

}  // namespace

void Missing::Note(std::string name) { names.insert(std::move(name)); }

std::vector<std::string> Missing::Names() { return {names.begin(), names.end()}; }
