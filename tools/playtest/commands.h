#pragma once

#include <string>
#include <string_view>

class Playtest;

/// Carries out one line of the playtest language and gives its answer, one line of JSON.
std::string RunCommand(Playtest& game, std::string_view line);
