/*
 * Gathers log lines, typed commands and their answers in one bounded list and tells listeners of
 * each change. Both sources end in Append, but only log lines can open the console by themselves.
 * The first Load makes the one instance, whose constructor subscribes to the log, so lines logged
 * before that are absent.
 */
#include "platform/dev_console.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/text.h"

namespace {

DevConsole* instance = nullptr;

}  // namespace

DevConsole* DevConsole::Instance() { return instance; }

DevConsole& DevConsole::Load() {
  static DevConsole console;
  instance = &console;
  return console;
}

DevConsole::DevConsole() {
  Log::OnLine.Subscribe(this, &DevConsole::HandleLogLine);
  AddCommand("help", "lists the commands", [this](std::string_view) { return Help(); });
  AddCommand("clear", "empties the log", [this](std::string_view) {
    // The echo of the command is already in the list and goes too; the empty answer adds no line.
    lines.clear();
    OnLinesChanged.Raise();
    return "";
  });
  AddCommand("quit", "ends the app", [](std::string_view) {
    Application::Quit();
    return "";
  });
}

void DevConsole::SetVisible(bool value) {
  // The event comes only on a real change, after the new value is stored.
  if (std::exchange(visible, value) != value) OnVisibilityChanged.Raise(value);
}

void DevConsole::EnableAutoOpen(bool onException, bool onError) {
  openOnException = onException;
  openOnError = onError;
}

void DevConsole::AddCommand(const std::string& name, std::string help,
                            std::function<std::string(std::string_view)> run) {
  // A name added again, in whatever case, replaces the earlier command.
  commands[ToLower(name)] = {std::move(help), std::move(run)};
}

void DevConsole::Execute(std::string_view commandLine) {
  const std::string_view typed = Trim(commandLine);
  if (typed.empty()) return;
  Append(Log::Level::Info, fmt::format("> {}", typed));

  // "Give coins 5" looks up "give" and passes on "coins 5". Without a space the whole text is the
  // name and the argument is empty.
  const std::string_view name = typed.substr(0, typed.find(' '));
  const auto command = commands.find(ToLower(name));
  if (command == commands.end()) {
    Append(Log::Level::Warning, fmt::format("There is no command \"{}\". Try \"help\".", name));
  } else if (std::string answer = command->second.run(Trim(typed.substr(name.size()))); !answer.empty()) {
    Append(Log::Level::Info, std::move(answer));
  }
}

void DevConsole::HandleLogLine(Log::Level level, std::string_view text) {
  Append(level, std::string(text));
  // The flags are independent: an exception heeds `openOnException` alone, other errors
  // `openOnError` alone.
  if (level == Log::Level::Error && (text.starts_with("Exception: ") ? openOnException : openOnError))
    SetVisible(true);
}

void DevConsole::Append(Log::Level level, std::string text) {
  if (lines.size() == kMaxLines) lines.pop_front();
  lines.push_back({level, std::move(text)});
  OnLinesChanged.Raise();
}

std::string DevConsole::Help() const {
  std::string text = "Commands:";
  for (const auto& [name, command] : commands) text += fmt::format("\n  {}: {}", name, command.help);
  return text;
}
