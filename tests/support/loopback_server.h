#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A real web server on a free port of 127.0.0.1. A path with no reply gives 404.
class LoopbackServer {
 public:
  enum class Manner {
    Plain,
    Held,         // sends nothing until `Release`
    HeldHalf,     // sends half of the body, and the rest after `Release`
    BrokenOff,    // announces the whole body, sends half and hangs up
    Endless,      // announces no length and repeats the body for ever
    Trickle,      // sends one byte of the body a second
    Overstated,   // announces a length beyond any limit, sends the body and hangs up
    Understated,  // announces half the body's length and sends all of it
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::string location;  // of a redirect
    std::string contentType = "text/plain";
    Manner manner = Manner::Plain;
  };

  /// An https server's certificate is signed by nobody but itself.
  enum class Scheme { Http, Https };

  explicit LoopbackServer(Scheme scheme = Scheme::Http);
  ~LoopbackServer();

  /// `path` begins with a slash.
  std::string Url(std::string_view path) const;

  /// Sets what `path`, with any query, answers from now on.
  void Serve(const std::string& path, Reply reply);
  /// Serves the files below `folder` too. Call it before the first request.
  void ServeFolder(const std::string& folder);
  /// Lets every held reply of `path` go on, now and in future.
  void Release(const std::string& path);

  /// The path and query of each request so far, exactly as they were sent.
  std::vector<std::string> Requests() const;

  /// Waits until no server of this process is at work, so that the process may be forked: a child forked
  /// while a server's thread holds a lock would wait for it for ever. False when that takes too long.
  [[nodiscard]] static bool AwaitAllAtRest();

 private:
  class Server;
  std::unique_ptr<Server> server;
};

/// Gives other threads real time until `condition` holds, calling `step` between looks. False when it
/// gives up, after longer than any machine should need.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, const std::function<void()>& step = {});
