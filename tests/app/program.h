#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

/// Another program, whose standard output and error are read together. It is killed with this object.
class Program {
 public:
  /// A command that starts with "./" is one of ours, beside the test program.
  explicit Program(std::vector<std::string> command, const std::string& input = "");
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// None at the end of the output, and after `seconds` without a whole line.
  std::optional<std::string> ReadLine(int seconds = kPatience);
  std::vector<std::string> ReadAllLines();

  /// Waits for the end. A program that a signal killed gives -1.
  int ExitCode();
  void AskToQuit() const;

 private:
  static constexpr int kPatience = 120;

  pid_t id = 0;
  int output = -1;
  std::string unread;
};
