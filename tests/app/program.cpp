/*
 * Starts a child process with pipes on its standard streams, hands its output back line by line,
 * and reaps it. Text read beyond a line waits in `unread` for the next call. `ExitCode` blocks, so
 * long output has to be read before it: a child stuck on a full pipe would not end.
 */
#include "program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

Program::Program(std::vector<std::string> command, const std::string& input) {
  std::vector<char*> words;
  for (std::string& word : command) {
    if (word.starts_with("./")) word = std::filesystem::read_symlink("/proc/self/exe").parent_path() / word;
    words.push_back(word.data());
  }
  words.push_back(nullptr);

  std::array<int, 2> in{}, out{};
  // The input is written before there is a reader, so it has to fit the pipe's buffer.
  if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0 ||
      write(in[1], input.data(), input.size()) < 0 || (id = fork()) < 0) {
    throw std::runtime_error("cannot start " + command[0]);
  }
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    execvp(words[0], words.data());
    _exit(127);
  }
  // If this process kept the write ends, the child would see no end of its input, and `ReadLine`
  // no end of the output.
  for (const int end : {in[0], in[1], out[1]}) close(end);
  output = out[0];
}

Program::~Program() {
  // Closed first, so that a child still writing gets an error instead of blocking the wait below.
  close(output);
  // `ExitCode` leaves the id at 0, and `kill(0, ...)` would signal the test's own process group.
  if (id == 0) return;
  AskToQuit();
  ExitCode();
}

std::optional<std::string> Program::ReadLine(int seconds) {
  while (unread.find('\n') == std::string::npos) {
    pollfd waiting{output, POLLIN};
    std::array<char, 4096> chunk;
    const ssize_t count =
        poll(&waiting, 1, seconds * 1000) > 0 ? read(output, chunk.data(), chunk.size()) : 0;
    if (count <= 0) return std::nullopt;
    unread.append(chunk.data(), count);
  }
  const std::string line = unread.substr(0, unread.find('\n'));
  unread.erase(0, line.size() + 1);
  return line;
}

std::vector<std::string> Program::ReadAllLines() {
  std::vector<std::string> lines;
  while (auto line = ReadLine()) lines.push_back(std::move(*line));
  return lines;
}

int Program::ExitCode() {
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Program::AskToQuit() const { kill(id, SIGTERM); }
