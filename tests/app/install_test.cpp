/*
 * Installs the build into a temporary prefix for each test and uses the result from an unrelated
 * folder, so that a path relying on the build tree or the current folder shows up as a failure.
 * The tests cover the desktop entry with its icon, the game on a virtual display and the
 * typesetter as a filter between two files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/io/files.h"
#include "engine/render/image.h"
#include "platform/web_view/web_page.h"
#include "program.h"
#include "support/temporary_folder.h"

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The game as `cmake --install` lays it out, used from a folder that is neither the build's nor the
/// prefix's.
class InstallTest : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's own folder is taken as the build folder, so the test program must lie
    // directly in it.
    const std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Program install({"cmake", "--install", build, "--prefix", prefix.Path()});
    const auto lines = install.ReadAllLines();
    // A failed assertion in `SetUp` keeps the test's body from running on half an installation.
    ASSERT_EQ(install.ExitCode(), 0) << testing::PrintToString(lines);
  }

  /// Runs `script` with sh in the other folder; $1 is the prefix.
  Program InElsewhere(const std::string& script) const {
    // After `sh -c SCRIPT` the first argument becomes `$0`, so the other folder goes there and the
    // prefix becomes `$1`. Quoting them in the script allows for blanks in the paths.
    return Program({"sh", "-c", "cd \"$0\" && " + script, elsewhere.Path(), prefix.Path()});
  }

  TemporaryFolder prefix, elsewhere;
};

TEST_F(InstallTest, TheDesktopEntryIsValidAndStartsTheInstalledGameWithItsIcon) {
  const std::string entry = prefix / "share/applications/mossberry-scoops.desktop";
  Program validate({"desktop-file-validate", entry});
  EXPECT_THAT(validate.ReadAllLines(), IsEmpty());
  EXPECT_EQ(validate.ExitCode(), 0);

  const std::string text = Files::Read(entry).value_or("");
  // The line breaks on both sides make the match cover the whole line.
  EXPECT_THAT(text, HasSubstr("\nExec=\"" + prefix / "bin/scoops\"\n"));
  EXPECT_THAT(text, HasSubstr("\nIcon=mossberry-scoops\n"));

  const auto icon = Image::Decode(
      Files::Read(prefix / "share/icons/hicolor/256x256/apps/mossberry-scoops.png").value_or(""));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Width(), 256);
  EXPECT_EQ(icon->Height(), 256);
}

TEST_F(InstallTest, TheInstalledGameFindsItsAssetsFromAnyFolder) {
  // On a display of its own, as the offscreen driver unloads a GL library whose leaks then cannot be told
  // apart.
  Program server{{"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -screen 0 300x400x24 2>/dev/null"}};
  // With `-displayfd 1` the server picks a free display and prints its number once it is ready, so
  // reading the line also does the waiting.
  const auto display = server.ReadLine();
  ASSERT_TRUE(display) << "Xvfb did not start";
  const TemporaryFolder data;
  Program game = InElsewhere("DISPLAY=:" + *display +
                             " SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=none exec \"$1/bin/scoops\" " +
                             "--data-dir " + data.Path() + " --size 300x400");
  // Both the launch picture and the first frame come from the assets.
  bool launched = false, drawn = false;
  // Reading stops at the first frame or when the output ends, so the launch picture counts only if
  // it was reported before that frame.
  while (const auto line = game.ReadLine()) {
    launched |= line->find("The first picture came") != std::string::npos &&
                line->find("the launch picture") != std::string::npos;
    if ((drawn = line->find("The first frame came") != std::string::npos)) break;
  }
  EXPECT_TRUE(launched) << "the window never showed the launch picture";
  EXPECT_TRUE(drawn) << "the game never drew";
  game.AskToQuit();
  // The remaining output is read to its end before the exit code is checked, and serves as the
  // message if that is wrong.
  const auto rest = game.ReadAllLines();
  EXPECT_EQ(game.ExitCode(), 0) << testing::PrintToString(rest);
}

TEST_F(InstallTest, TheInstalledTypesetterLaysOutAPage) {
  // The script names both files without a folder, which works because `InElsewhere` changes to
  // this one first.
  const std::string page = elsewhere / "page", laidOut = elsewhere / "laid-out";
  {
    std::FILE* file = std::fopen(page.c_str(), "w");
    ASSERT_TRUE(file);
    WriteTo(file,
            {.url = "http://127.0.0.1/page.html",
             .html = std::make_shared<const std::string>("<p>Mossberry <a href='kivo://shop'>Scoops</a></p>"),
             .viewport = {.width = 300, .height = 400, .scale = 1}});
    // Closing writes out what is still buffered, which must happen before the typesetter reads the
    // file.
    std::fclose(file);
  }
  Program typesetter = InElsewhere("exec \"$1/bin/scoops-typesetter\" <page >laid-out");
  EXPECT_THAT(typesetter.ReadAllLines(), IsEmpty());
  ASSERT_EQ(typesetter.ExitCode(), 0);

  WebPage result;
  std::FILE* file = std::fopen(laidOut.c_str(), "r");
  ASSERT_TRUE(file);
  ReadFrom(file, result);
  std::fclose(file);
  EXPECT_FALSE(result.strips.empty());
  // `Each` alone would pass for a page without links, hence the check that there are some.
  EXPECT_THAT(result.links, AllOf(Not(IsEmpty()), Each(Field(&WebPage::LinkArea::link, "kivo://shop"))));
}

}  // namespace
