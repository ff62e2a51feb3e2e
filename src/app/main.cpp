#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/app.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/game_window.h"
#include "platform/gl_window.h"
#include "platform/url_opener.h"

int main(int argc, char** argv) {
  // The sound library's own complaint about a missing device would stand beside the game's one warning.
  // Set while there is one thread; a value given from outside stays.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  GlWindow::PrepareDriver();
  try {
    Options options{.seed = std::random_device()()};
    CLI::App parser("Mossberry Scoops: an ice-cream shop for small children", "scoops");
    if (const auto exitCode = options.Parse(parser, argc, argv)) return *exitCode;

    Device::DetectLocale();
    UrlOpener::launcher = UrlOpener::LaunchOnDesktop;
    GameWindow window(options.size, options.fullscreen);
    App app(options);
    Audio::OpenDevice();
    window.Run(app.engine);
    return 0;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
