#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/log.h"

/// The in-app development console without its look: the log's latest lines, a command line, and
/// whether it is open.
class DevConsole : public Tracked {
 public:
  enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

  struct Line {
    Log::Level level;
    std::string text;  // may hold <color=name> mark-up
  };

  static constexpr std::size_t kMaxLines = 500;

  /// Null until `Load`.
  static DevConsole* Instance();
  /// Makes the console, which then stays for the run and gathers the log.
  static DevConsole& Load();

  Corner corner = Corner::TopLeft;  // of the open button
  std::string openButtonText;
  bool drawOpenButton = true;
  bool isMaximized = false;

  Event<bool> OnVisibilityChanged;
  Event<> OnLinesChanged;

  bool IsVisible() const { return visible; }
  void SetVisible(bool value);

  /// Opens by itself for the chosen troubles. The log reports an exception as an error "Exception: ...".
  void EnableAutoOpen(bool onException, bool onError);
  void DisableAutoOpen() { EnableAutoOpen(false, false); }

  /// Oldest first.
  const std::deque<Line>& Lines() const { return lines; }

  /// `run` gets what was typed after the command's name and gives the answer to show.
  void AddCommand(const std::string& name, std::string help,
                  std::function<std::string(std::string_view)> run);
  void Execute(std::string_view commandLine);

 private:
  struct Command {
    std::string help;
    std::function<std::string(std::string_view)> run;
  };

  DevConsole();

  void HandleLogLine(Log::Level level, std::string_view text);
  void Append(Log::Level level, std::string text);
  std::string Help() const;

  bool visible = false, openOnException = false, openOnError = false;
  std::deque<Line> lines;
  std::map<std::string, Command> commands;
};
