/*
 * Runs the built programs as child processes and judges them by their printed lines and exit
 * codes. One test feeds bad input to both programs, the other plays a whole session through the
 * playtest's standard input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data.h"
#include "engine/io/files.h"
#include "engine/render/image.h"
#include "program.h"
#include "support/temporary_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(CommandLineTest, BadInputGivesOneClearLineAndAFailure) {
  const TemporaryFolder data, broken;
  // The missing bracket makes this JSON unreadable, for the last case below.
  broken.Write("Layers.json", "[\"default\"");
  // Each command is paired with a part of the complaint it must print. The `env` cases take away
  // or replace what the game needs to open its window.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"./scoops", "--colour"}, "--colour"},
      {{"./scoops", "--size", "10x"}, "--size"},
      {{"./scoops", "--resources", data / "absent"}, "--resources"},
      {{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "./scoops"}, "display"},
      {{"env", "SDL_VIDEODRIVER=dummy", "./scoops"}, "OpenGL"},
      {{"./playtest", "--data-dir", "/proc/nowhere"}, "cannot write to the data folder"},
      {{"./playtest", "--data-dir", data.Path(), "--level", "nowhere"}, "no level \"nowhere\""},
      {{"./playtest", "--data-dir", data.Path(), "--level", "ingameui", "--resources", broken.Path()},
       "ingameui.json: InGameUI: layer: Layers.json"},
  };
  for (const auto& [command, complaint] : cases) {
    Program program(command);
    // `ElementsAre` with one matcher also fails on a second line, so extra output counts as an
    // error.
    EXPECT_THAT(program.ReadAllLines(), ElementsAre(HasSubstr(complaint)));
    EXPECT_GT(program.ExitCode(), 0) << complaint;
  }
}

TEST(CommandLineTest, PlaytestAnswersEveryCommandWithOneLine) {
  const TemporaryFolder data;
  Program playtest({"./playtest", "--data-dir", data.Path(), "--level", "drag", "--size", "800x400"},
                   "down 0.5 0.45\nmove 0.7 0.45 0.5\nwait 0.5\nup\nfind Drag\npause\nwait 5\nresume\nback\n"
                   "tilt 0 -1 0\nshot " +
                       data / "shot.png" + "\nstats\nfly\nwait soon\nup 1\nfind Nothing\n");
  std::vector<DataFile> answers;
  for (const std::string& line : playtest.ReadAllLines()) {
    // Answers are JSON objects; other lines are passed over.
    if (line.starts_with('{')) answers.push_back(DataFile::Parse(line));
  }
  EXPECT_EQ(playtest.ExitCode(), 0);
  // Sixteen commands went in. The checks below index the answers, so a wrong count must stop the
  // test here.
  ASSERT_EQ(answers.size(), 16U);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Data answer = answers[i].Root();
    // The first twelve commands are valid and the last four are not, yet the program goes on after
    // an error and exits with 0.
    EXPECT_EQ(answer.Has("error"), i >= 12) << answer.Dump();
    EXPECT_EQ(answer.Get<std::string>("step"), "None");
    EXPECT_FALSE(answer.Get<bool>("loading"));
  }

  // Answer 4 belongs to `find Drag`, asked after the finger moved to 0.7 and was lifted.
  const Data ball = answers[4].Root()["found"].Items().at(0);
  EXPECT_EQ(ball.Get<std::string>("path"), "Ball");
  EXPECT_NEAR(ball.Get<float>("x"), 0.7F, 0.02F);
  EXPECT_EQ(ball["fields"].Get<int>("fingerId"), -1);
  // Answer 6 is the wait of 5 made while paused, which adds nothing; the move and the earlier wait
  // make up 1 of the 1.05.
  EXPECT_NEAR(answers[6].Root().Get<float>("time"), 1.05F, 0.001F);

  const auto shot = Image::Decode(Files::Read(data / "shot.png").value_or(""));
  ASSERT_TRUE(shot);
  // The picture is narrower than the window of 800 by 400 that was asked for.
  EXPECT_EQ(shot->Width(), 300);

  const Data stats = answers[11].Root();
  EXPECT_THAT(stats.Get<std::vector<std::string>>("sounds"),
              ElementsAre("music/example_a", "music/example_b"));
  EXPECT_EQ(stats["missing"].Dump(), "[]");
  EXPECT_GT(stats.Get<int>("objects"), 0);
}

}  // namespace
