#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace CLI {
class App;
}

/// What the command line says.
struct Options {
  /// Adds the game's options to `parser`, which may have more, and reads them. When the program should
  /// end instead, after its help or a one-line complaint, this gives the exit code.
  std::optional<int> Parse(CLI::App& parser, int argc, char** argv);

  std::string dataFolder;     // empty for the user's own
  std::string overlayFolder;  // empty for none
  std::string level;          // empty for the usual first one
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
  bool editor = false;
  std::uint64_t seed = 0;
};
