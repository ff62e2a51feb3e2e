/*
 * Plays a single game from text commands: each line of standard input goes to `RunCommand`, and
 * its answer is printed before the next line is read. An exception thrown while parsing or playing
 * is logged and makes the exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <exception>
#include <iostream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/gl_window.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) {
  GlWindow::PrepareDriver();
  try {
    Options options;
    Playtest::Pace pace;
    CLI::App parser("Mossberry Scoops with no window: one command a line in, one line of JSON out",
                    "playtest");
    parser.add_option("--seed", options.seed, "The seed of all chance")->option_text("N");
    parser.add_flag("--draw", pace.draw, "Draw every frame, not only shots");
    parser.add_flag("--realtime", pace.realtime, "Hold to the wall clock");
    parser.footer(
        "Commands: wait SECONDS | down X Y | move X Y SECONDS | up | back | pause | resume | tilt X Y Z |\n"
        "find TYPE | shot FILE | stats. Points run from 0 to 1 from the bottom left.");
    // A value here ends the program with that code before any game is built.
    if (const auto exitCode = options.Parse(parser, argc, argv)) return *exitCode;

    Device::DetectLocale();
    Playtest game(options, pace);
    // Quitting is tested first, so no further line is waited for once the game quits.
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);) {
      // `std::endl` flushes, so a caller that waits for each answer gets it at once.
      std::cout << RunCommand(game, line) << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
  }
}
