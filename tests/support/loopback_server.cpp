/*
 * Runs an HTTP or HTTPS server inside the test process that answers chosen paths in chosen ways
 * and lists the requests it got. Each request goes through Answer on a worker thread, which either
 * fills in a reply or leaves the path to the library. The test's thread changes `replies` and
 * `released` under the server's `mutex`, and `changed` wakes the workers that hold a reply back.
 * `live` holds the running servers, so that AwaitAllAtRest can look at the workers of all of them.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr char kHost[] = "127.0.0.1";
constexpr int kThreads = 24;  // each held reply occupies one

// Makes a new key and a certificate signed with that same key, valid for an hour from now. No
// authority vouches for it, so a client must switch verification off or be told to accept it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1,
                             0);
  // Subject and issuer are the same name, as a self-signed certificate needs.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

/// The library's pool of workers, but one that knows when all of them are at rest: waiting for work, or
/// for a held reply's release. A process forked while a worker is busy can find one of the allocator's
/// locks held, by a thread that it does not have, for ever.
class Workers : public httplib::TaskQueue {
 public:
  /// Marks the worker that makes it as at rest while it waits for something else.
  class Rest {
   public:
    explicit Rest(Workers& workers) : workers(workers) { ++workers.resting; }
    ~Rest() { --workers.resting; }
    Rest(const Rest&) = delete;
    Rest& operator=(const Rest&) = delete;

   private:
    Workers& workers;
  };

  explicit Workers(int count) : count(count) {
    // `threads` is declared last, so the mutex, the queue and the counter exist before the first
    // worker uses them.
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
  }
  ~Workers() override { shutdown(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void enqueue(std::function<void()> task) override {
    {
      const std::scoped_lock lock(mutex);
      tasks.push_back(std::move(task));
    }
    arrived.notify_one();
  }

  // May run twice, once from the library and once from the destructor; the second time there are
  // no threads left to wait for.
  void shutdown() override {
    {
      const std::scoped_lock lock(mutex);
      // Set under the lock, or a worker between its check and its wait could miss the wake-up and
      // sleep on.
      stopping = true;
    }
    arrived.notify_all();
    threads.clear();  // waits for the tasks that are left
  }

  bool AtRest() {
    const std::scoped_lock lock(mutex);
    // The count alone is not enough: just after enqueue all 24 workers may still count as resting
    // while a task lies in the queue.
    return tasks.empty() && resting == count;
  }

 private:
  void Work() {
    std::unique_lock lock(mutex);
    while (true) {
      ++resting;
      arrived.wait(lock, [this] { return stopping || !tasks.empty(); });
      // Still under the lock, so no one can see the task gone from the queue and its worker still
      // counted as resting.
      --resting;
      // Woken with nothing to do means stopping. Tasks still queued at that point are run first.
      if (tasks.empty()) return;
      std::function<void()> task = std::move(tasks.front());
      tasks.pop_front();
      lock.unlock();
      task();
      task = nullptr;  // what it holds is freed while the worker still counts as busy
      lock.lock();
    }
  }

  const int count;
  // Atomic because Rest changes it without holding the mutex.
  std::atomic<int> resting = 0;
  std::mutex mutex;  // guards the rest
  std::condition_variable arrived;
  std::deque<std::function<void()>> tasks;
  bool stopping = false;
  std::vector<std::jthread> threads;  // last, so that they end before the rest goes
};

}  // namespace

class LoopbackServer::Server {
 public:
  // The order matters: the handlers are set before listening starts, the port is bound before the
  // address is built, and the server joins `live` only after its first answer, when `workers` is
  // surely set.
  explicit Server(Scheme scheme)
      : http(scheme == Scheme::Https ? MakeSelfSignedServer() : std::make_unique<httplib::Server>()) {
    // Keeps clients that follow the proxy variables from sending loopback requests through a
    // proxy.
    setenv("no_proxy", kHost, 1);
    http->new_task_queue = [this] { return workers = new Workers(kThreads); };
    // One request per connection, so that no worker sits busy on an idle connection waiting for a
    // next one.
    http->set_keep_alive_max_count(1);
    http->set_pre_routing_handler([this](const auto& request, auto& response) {
      using Result = httplib::Server::HandlerResponse;
      // An unhandled path goes on to the mounted folder, if there is one, and otherwise ends as
      // not found.
      return Answer(request, response) ? Result::Handled : Result::Unhandled;
    });
    origin = fmt::format("{}://{}:{}", scheme == Scheme::Https ? "https" : "http", kHost,
                         http->bind_to_any_port(kHost));
    thread = std::jthread([this] { http->listen_after_bind(); });
    AwaitFirstAnswer();
    const std::scoped_lock lock(liveMutex);
    live.insert(this);
  }

  // Leaves `live` first, so that AwaitAllAtRest does not look at workers that are going away. Then
  // `closing` frees the held replies, for the listening thread cannot finish while a worker still
  // waits. That thread is the last member and so is joined before the others are destroyed.
  ~Server() {
    {
      const std::scoped_lock lock(liveMutex);
      live.erase(this);
    }
    {
      const std::scoped_lock lock(mutex);
      closing = true;
    }
    changed.notify_all();
    http->stop();
  }

  static inline std::mutex liveMutex;
  static inline std::set<Server*> live;  // guarded by liveMutex

  std::unique_ptr<httplib::Server> http;
  std::atomic<Workers*> workers = nullptr;  // the library's, made when it listens
  std::string origin;

  std::mutex mutex;  // guards the rest
  std::condition_variable changed;
  std::map<std::string, Reply> replies;
  std::set<std::string> released;
  std::vector<std::string> requests;

 private:
  /// This also has one thread set up the library's statics, whose guards the thread sanitizer cannot see.
  void AwaitFirstAnswer() {
    httplib::Client client(origin);
    client.enable_server_certificate_verification(false);
    client.set_read_timeout(60s);
    // Any answer will do, even "not found"; only a failed connection or a timeout throws.
    if (!client.Get("/?first=1")) throw std::runtime_error("the loopback server does not answer");
    const std::scoped_lock lock(mutex);
    // Forgets the probe, so that Requests lists only what came after it.
    requests.clear();
  }

  bool Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before the lookup, so unknown paths are listed too. The target keeps its query
    // while the lookup ignores it: "/a?b=1" is listed whole and answered as "/a".
    requests.push_back(request.target);
    if (!replies.contains(request.path)) return false;
    // A copy, so that Serve may replace the reply while this one is still being sent.
    const Reply reply = replies.at(request.path);
    // AwaitRelease takes the same mutex, and other requests must get through while this one is
    // held.
    lock.unlock();

    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (reply.manner == Manner::Held) AwaitRelease(request.path);

    if (reply.manner == Manner::Endless) {
      // The provider never says that it is done, so the body repeats until a write fails. It owns
      // a copy of the reply, since it runs after Answer has returned.
      response.set_chunked_content_provider(reply.contentType, [reply](std::size_t, httplib::DataSink& sink) {
        return sink.write(reply.body.data(), reply.body.size());
      });
    } else if (reply.manner == Manner::HeldHalf || reply.manner == Manner::BrokenOff) {
      SendInHalves(request.path, reply, response);
    } else if (reply.manner == Manner::Trickle) {
      SendByteByByte(reply, response);
    } else if (reply.manner == Manner::Overstated || reply.manner == Manner::Understated) {
      // The library sends whatever is written, whatever length it announced.
      const std::size_t announced =
          reply.manner == Manner::Overstated ? std::size_t{1} << 40 : reply.body.size() / 2;
      response.set_content_provider(announced, reply.contentType,
                                    [reply](std::size_t sent, std::size_t, httplib::DataSink& sink) {
                                      // The whole body goes out in the first call. With an
                                      // overstated length the library asks again, and the false
                                      // ends the connection short of what was announced; with an
                                      // understated one, 10 bytes go out where 5 were announced.
                                      return sent == 0 && sink.write(reply.body.data(), reply.body.size());
                                    });
    } else {
      response.set_content(reply.body, reply.contentType);
    }
    return true;
  }

  void SendInHalves(const std::string& path, const Reply& reply, httplib::Response& response) {
    // Called until the announced length is out. For 10 bytes the first call sends 5, and the
    // second comes with `sent` and `left` both 5.
    const auto send = [this, path, reply](std::size_t sent, std::size_t left, httplib::DataSink& sink) {
      if (sent == 0) return sink.write(reply.body.data(), left / 2);
      // Ends the connection with half of the announced body missing.
      if (reply.manner == Manner::BrokenOff) return false;
      AwaitRelease(path);
      return sink.write(reply.body.data() + sent, left);
    };
    response.set_content_provider(reply.body.size(), reply.contentType, send);
  }

  void SendByteByByte(const Reply& reply, httplib::Response& response) {
    const auto send = [this, reply](std::size_t sent, std::size_t, httplib::DataSink& sink) {
      // The first byte goes at once and each later one after a second, so 5 bytes take about 4 s.
      // The wait is true only on closing, which cuts the body off without sitting out the second.
      if (sent > 0) {
        const Workers::Rest rest(*workers);
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, 1s, [this] { return closing; })) return false;
      }
      return sink.write(reply.body.data() + sent, 1);
    };
    response.set_content_provider(reply.body.size(), reply.contentType, send);
  }

  void AwaitRelease(const std::string& path) {
    // Counts this worker as resting while it waits, or AwaitAllAtRest would run out of time
    // whenever a reply is held.
    const Workers::Rest rest(*workers);
    std::unique_lock lock(mutex);
    // A path stays in `released`, so a Release before the request counts as well, and later
    // requests for that path are not held.
    changed.wait(lock, [&] { return closing || released.contains(path); });
  }

  bool closing = false;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(Scheme scheme) : server(std::make_unique<Server>(scheme)) {}
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const { return server->origin + std::string(path); }

// Replaces an earlier reply for the path; a request already being answered keeps its copy.
void LoopbackServer::Serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(server->mutex);
  server->replies[path] = std::move(reply);
}

void LoopbackServer::ServeFolder(const std::string& folder) {
  const std::scoped_lock lock(server->mutex);
  server->http->set_mount_point("/", folder);
}

void LoopbackServer::Release(const std::string& path) {
  const std::scoped_lock lock(server->mutex);
  server->released.insert(path);
  // Wakes all, since workers held on different paths share this one condition.
  server->changed.notify_all();
}

// Returns a copy, as workers may add to the list at any moment.
std::vector<std::string> LoopbackServer::Requests() const {
  const std::scoped_lock lock(server->mutex);
  return server->requests;
}

bool LoopbackServer::AwaitAllAtRest() {
  return Eventually([] {
    const std::scoped_lock lock(Server::liveMutex);
    return std::ranges::all_of(Server::live, [](Server* server) { return server->workers.load()->AtRest(); });
  });
}

// Checks before it sleeps, so a condition that already holds costs no wait and no `step`. `step`
// runs on the caller's thread between checks, for conditions that need something driven forward.
// After 60 s it gives up and returns false, which the caller has to check.
bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
    if (step) step();
  }
  return true;
}
