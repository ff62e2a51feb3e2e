/*
 * Turns the command line into the fields of Options, or into an exit code when the program should
 * end.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <sstream>

namespace {

glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 64, kLargest = 8192;
  std::istringstream words(text);
  glm::ivec2 size(0);
  char cross = 0;
  words >> size.x >> cross >> size.y;
  // The eof test refuses trailing text, as in "800x600px". Clamping changes a size that is out of
  // range, so 32x600 becomes 64x600, differs and is refused.
  if (!words || !words.eof() || cross != 'x' || size != glm::clamp(size, kSmallest, kLargest)) {
    throw CLI::ValidationError("--size",
                               fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
  }
  return size;
}

}  // namespace

// The parser keeps references to these fields and to this object, which must stay in place while
// it is used.
std::optional<int> Options::Parse(CLI::App& parser, int argc, char** argv) {
  parser.add_option("--data-dir", dataFolder, "Where progress and preferences are kept")->option_text("DIR");
  parser.add_option("--resources", overlayFolder, "A folder whose files stand in for the packaged resources")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
  parser.add_option("--level", level, "The level to open first")->option_text("NAME");
  parser
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); },
          "The window's size in pixels")
      ->option_text("WxH");
  parser.add_flag("--fullscreen", fullscreen, "Fill the display");
  parser.add_flag("--editor", editor, "Behave as inside an editor, with placeholder ads");
  parser.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("error: {} (see --help)\n", error.what());
  });

  try {
    parser.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with code 0. Every other code becomes 2.
    return parser.exit(error) == 0 ? 0 : 2;
  }
}
