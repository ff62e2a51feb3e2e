/*
 * Runs the typesetter program as a child process, with one memory file as its input and another as
 * its output. A detached thread writes the source, starts the child, waits for it and reads the
 * page back, while the owner polls `IsDone`. Thread and owner share the `Run`, so either may let
 * go first. The page and the error may be read once `done` is set.
 */
#include "platform/web_view/typesetting.h"

#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollInterval{2};

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File MemoryFile() {
  // Close-on-exec keeps these descriptors from the child, which gets just the copies made for its
  // standard input and output.
  File file(fdopen(memfd_create("web page", MFD_CLOEXEC), "w+"));
  if (!file) throw std::runtime_error("no room for the page");
  return file;
}

pid_t StartTypesetter(std::FILE* input, std::FILE* output) {
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("scoops-typesetter");
  char* const arguments[] = {program.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(output), STDOUT_FILENO);
  pid_t process = 0;
  const int failure = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure) throw std::runtime_error("cannot start " + program);
  return process;
}

// True when the process exits by itself with code 0. Should `waitpid` fail, `status` keeps its -1
// and the run counts as failed.
bool EndsWell(pid_t process, const std::atomic<bool>& abandoned) {
  int status = -1;
  while (waitpid(process, &status, WNOHANG) == 0) {
    // May be sent more than once; the process id stays taken until `waitpid` has collected the
    // child.
    if (abandoned) kill(process, SIGKILL);
    std::this_thread::sleep_for(kPollInterval);
  }
  return status == 0;
}

std::atomic<int> underWay = 0;  // runs whose threads have not ended

}  // namespace

/// The thread alone touches `page` and `error` until it sets `done`.
struct Typesetting::Run {
  void Typeset(const WebPageSource& source) {
    const File input = MemoryFile(), output = MemoryFile();
    WriteTo(input.get(), source);
    // Flushes what is still buffered and moves back to the start. The child shares this file
    // position, and would otherwise begin reading at the end.
    std::rewind(input.get());
    if (!EndsWell(StartTypesetter(input.get(), output.get()), abandoned)) {
      throw std::runtime_error("the page cannot be laid out");
    }
    std::rewind(output.get());
    ReadFrom(output.get(), page);
  }

  std::atomic<bool> abandoned = false, done = false;
  WebPage page;
  std::string error;
};

Typesetting::Typesetting(WebPageSource source) : run(std::make_shared<Run>()) {
  // Counted before the thread starts, so that `AnyUnderWay` holds as soon as the constructor
  // returns.
  ++underWay;
  std::thread([run = run, source = std::move(source)] {
    try {
      run->Typeset(source);
    } catch (const std::exception& failure) {
      run->error = failure.what();
    }
    // Must come after the page and the error are written, as it hands both to the polling thread.
    run->done = true;
    --underWay;
  }).detach();
}

// Does not wait: the thread sees the flag at its next poll, kills the child and ends later.
Typesetting::~Typesetting() { run->abandoned = true; }

bool Typesetting::IsDone() const { return run->done; }
const std::string& Typesetting::Error() const { return run->error; }
// To be called after `IsDone`, as the thread may be writing the page until then.
WebPage Typesetting::TakePage() { return std::move(run->page); }
bool Typesetting::AnyUnderWay() { return underWay > 0; }
