/*
 * Finds the assets by looking around the running program, and the data folder from the
 * environment; neither search creates a folder.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string Folders::Assets() {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  // The first place that holds a "levels" folder wins, so the share folder goes before the build
  // tree's.
  for (const char* place : {"../share/mossberry-scoops", "../../assets"}) {
    if (fs::is_directory(program / place / "levels")) return (program / place).lexically_normal();
  }
  throw std::runtime_error("cannot find the game's assets near " + program.string());
}

std::string Folders::DefaultData() {
  // A variable set to nothing counts as unset; otherwise the path would start at the root, as
  // "/mossberry-scoops".
  if (const std::string data = Variable("XDG_DATA_HOME"); !data.empty()) return data + "/mossberry-scoops";
  if (const std::string home = Variable("HOME"); !home.empty())
    return home + "/.local/share/mossberry-scoops";
  throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}
