#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <deque>
#include <system_error>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "framework/base/language/kivo_base_language_manager.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/base/requests/kivo_base_www_request.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "support/temporary_folder.h"

namespace {

/// The main thread's own time, which a busy machine's other work does not inflate.
double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}
using Kivo::Base::KivoBaseWWWRequest;

/// What the main thread pays while the framework talks to the network or parses texts.
struct World {
  World() { KivoLogger::Enabled(false); }

  void RunFrame(float seconds = 1.F / 60) { engine.RunFrame(seconds, Engine::Drawing::Skip); }

  TemporaryFolder data, resources;
  Engine engine{{Folders::Assets(), resources.Path(), data.Path()}};
};

/// A request made, started and dropped again, on the main thread. The network thread refuses its address
/// without a socket, so that a run leaves no closed connections behind.
void StartRequest(benchmark::State& state) {
  World world;
  for ([[maybe_unused]] auto _ : state) KivoBaseWWWRequest request("file:///dev/null", true);
}
BENCHMARK(StartRequest)->Unit(benchmark::kMicrosecond);

/// A port of 127.0.0.1 whose connections the system accepts and nobody ever answers.
class Silence {
 public:
  Silence() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(socket, 64) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::system_error(errno, std::generic_category(), "no silent port");
    }
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  ~Silence() { close(socket); }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
};

/// A frame while six transfers hang and the given number wait their turn.
void FrameWithStalledTransfers(benchmark::State& state) {
  World world;
  const Silence silence;
  std::deque<KivoBaseWWWRequest> requests;
  for (int count = 0; count < 6 + state.range(0); ++count) requests.emplace_back(silence.url, true);
  for ([[maybe_unused]] auto _ : state) world.RunFrame(1e-6F);  // too little game time passes for a time-out
}
BENCHMARK(FrameWithStalledTransfers)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

/// The frames while a language file of 20 000 entries is read: how many pass; the longest first frame,
/// which starts the worker, last frame, which takes the texts over, and other frame, in the main thread's
/// own time; and the last frame's wall time on average, which includes the wait for the worker to end.
void FramesWhileTextsLoad(benchmark::State& state) {
  Device::locale = "de_DE";
  World world;
  std::string file;
  for (int entry = 0; entry < 20'000; ++entry)
    file +=
        fmt::format("msgid \"Source text number {0}\"\nmsgstr \"Übersetzter Text Nummer {0}\"\n\n", entry);

  static int module = 0;  // a module loads once a run
  double frames = 0, first = 0, last = 0, between = 0, lastWall = 0, lastWallSum = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::string key = fmt::format("Module{}", module++);
    world.resources.Write(key + "/Language/German.po", file);
    auto& manager = Kivo::Base::KivoBaseLanguageManager::Instance();
    manager.LoadModuleLanguage(key);
    std::vector<double> durations;
    while (!manager.IsModuleLanguageLoaded(key)) {
      const double start = CpuMicroseconds();
      const auto wallStart = std::chrono::steady_clock::now();
      world.RunFrame();
      durations.push_back(CpuMicroseconds() - start);
      lastWall =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wallStart).count();
    }
    frames += static_cast<double>(durations.size());
    first = std::max(first, durations.front());
    last = std::max(last, durations.back());
    lastWallSum += lastWall;
    between = std::max(between, *std::max_element(durations.begin() + 1, durations.end() - 1));
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["first cpu us"] = first;
  state.counters["last cpu us"] = last;
  state.counters["others cpu us"] = between;
  state.counters["last wall us"] = benchmark::Counter(lastWallSum, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FramesWhileTextsLoad)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
