/*
 * Drives the game from outside. A virtual X server starts first, its display number goes into the
 * environment, the game inherits that, and xdotool then sends it mouse input. The game answers
 * with lines of output, which are read in order, so a test has to take the reports in the order in
 * which they are printed.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "program.h"
#include "support/temporary_folder.h"

namespace {

/// The real game in a real window, with side bars, on a display of its own and with no sound device.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto number = server.ReadLine();
    ASSERT_TRUE(number) << "Xvfb did not start";
    setenv("DISPLAY", (":" + *number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "none", 1);
    game.emplace(std::vector<std::string>{"./scoops", "--data-dir", data.Path(), "--level", "drag", "--size",
                                          "600x400"});
    Xdotool("search --sync --onlyvisible --name Mossberry");
  }

  static void Xdotool(std::string_view actions) {
    std::vector<std::string> command{"xdotool"};
    for (const std::string_view word : Split(actions, ' ')) command.emplace_back(word);
    Program xdotool(command);
    xdotool.ReadAllLines();
    ASSERT_EQ(xdotool.ExitCode(), 0) << actions;
  }

  /// The x in the example's next report, which must be of the kind `what`.
  float Reported(std::string_view what) {
    while (const auto line = game->ReadLine()) {
      const std::size_t at = line->find(" at x = ");
      if (at == std::string::npos) continue;
      EXPECT_EQ(line->substr(0, at), what);
      // "Let go at x = 1.5" gives 1.5, as `stof` skips the space after the equals sign.
      return std::stof(line->substr(line->find('=') + 1));
    }
    throw std::runtime_error(fmt::format("the game never reported \"{}\"", what));
  }

  TemporaryFolder data;
  // With `exec`, SIGTERM reaches Xvfb itself and not a shell around it. Its errors are dropped
  // because the first line read has to be the display number.
  Program server{{"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -screen 0 600x400x24 2>/dev/null"}};
  // Declared last and so destroyed first, while its display and data folder still exist.
  std::optional<Program> game;
};

TEST_F(WindowTest, TheMouseDragsAndFlingsTheBall) {
  Xdotool("mousemove 300 220 click 3 mousedown 1");
  EXPECT_NEAR(Reported("Grabbed"), 0, 0.01F);

  for (int x = 305; x < 340; x += 5) Xdotool(fmt::format("mousemove {} 220", x));
  Xdotool("mousemove 360 220 mouseup 1");
  const float released = Reported("Let go");
  EXPECT_NEAR(released, 1.5F, 0.3F);
  EXPECT_GE(Reported("At rest"), released);

  game->AskToQuit();
  for (const std::string& line : game->ReadAllLines())
    EXPECT_EQ(line.find(" at x = "), std::string::npos) << line;
  // A game that SIGTERM killed outright would give -1 here.
  EXPECT_EQ(game->ExitCode(), 0);
}

}  // namespace
