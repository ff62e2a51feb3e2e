// Reads a `WebPageSource` from standard input and writes its `WebPage` to standard output. A page that is too
// much for it ends this process, and costs the game nothing.

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <fstream>

#include "platform/web_view/typesetter/typesetter.h"

namespace {

constexpr rlim_t kMaxSeconds = 5;  // of processor time
constexpr rlim_t kMaxBytes = 512 << 20;
constexpr int kNiceness = 5;

/// The address space that the program and its libraries take before any work.
rlim_t MappedBytes() {
  rlim_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * getpagesize();
}

void LimitThisProcess() {
  const auto limit = [](auto resource, rlim_t value) {
    const rlimit both{value, value};
    setrlimit(resource, &both);
  };
  limit(RLIMIT_CPU, kMaxSeconds);
  limit(RLIMIT_AS, MappedBytes() + kMaxBytes);
  limit(RLIMIT_CORE, 0);
  setpriority(PRIO_PROCESS, 0, kNiceness);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
}

}  // namespace

int main() {
  LimitThisProcess();
  try {
    WebPageSource source;
    ReadFrom(stdin, source);
    WriteTo(stdout, Typeset(source));
    std::_Exit(std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);  // nothing is worth tidying up
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "scoops-typesetter: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
