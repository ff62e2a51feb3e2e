/*
 * Checks the console through its stored lines, its commands and its opening on logged errors.
 */
#include "platform/dev_console.h"

#include <gmock/gmock.h>

namespace {

TEST(DevConsole, KeepsTheLatestLinesAndRunsCommands) {
  DevConsole& console = DevConsole::Load();
  for (std::size_t line = 0; line <= DevConsole::kMaxLines; ++line) Log::Info("{}", line);
  EXPECT_EQ(console.Lines().front().text, "1");

  console.AddCommand("Echo", "repeats", [](std::string_view text) { return std::string(text); });
  console.Execute("  echo  two words ");
  EXPECT_EQ(console.Lines().back().text, "two words");
  console.Execute("nonsense");
  EXPECT_EQ(console.Lines().back().level, Log::Level::Warning);
  console.Execute("clear");
  EXPECT_TRUE(console.Lines().empty());

  console.EnableAutoOpen(true, false);
  // With these flags a plain error leaves the console closed; an exception opens it.
  Log::Error("plain");
  EXPECT_FALSE(console.IsVisible());
  Log::Error("Exception: thrown");
  EXPECT_TRUE(console.IsVisible());
}

}  // namespace
