#pragma once

#include <string>
#include <vector>

/// What was asked for by name in vain: resources, sounds, methods. Such a request fails quietly in
/// play, so this list is how a misspelt name gets noticed.
namespace Missing {

void Note(std::string name);

/// Every name noted so far, once each, sorted.
std::vector<std::string> Names();

}  // namespace Missing
