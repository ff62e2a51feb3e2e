/*
 * Downloads addresses with libcurl on one background thread, while the caller polls an
 * HttpRequest. The constructor puts a Transfer on the Network's waiting list; the network thread
 * wraps it in a Connection, drives it, and has Finish fill the reply and set `done`. Request and
 * connection share the Transfer, so either may go first. Destroying the request merely marks the
 * transfer abandoned, and the network thread closes it later.
 */
#include "engine/io/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/curl_library.h"

/// What a request shares with the network thread, which alone touches `reply` until it sets `done`.
struct HttpRequest::Transfer {
  struct Reply {
    int status = 0;
    std::string error, bytes, finalUrl;
  };

  // Before `done` the caller gets an empty reply, since the network thread may still be writing
  // the real one.
  const Reply& Result() const {
    static const Reply kNone;
    return done ? reply : kNone;
  }

  std::string url;
  Reply reply;
  std::atomic<std::size_t> received = 0, announced = 0;
  std::atomic<bool> done = false, abandoned = false;
};

namespace {

using Transfer = HttpRequest::Transfer;

// Raised in the HttpRequest constructor and lowered once: by Finish, or by ~Connection when the
// transfer never got that far.
std::atomic<int> underWay = 0;  // transfers begun whose connections have not ended

std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  std::string& body = transfer.reply.bytes;
  // Covers a body whose length was not announced. libcurl then ends the transfer with
  // CURLE_WRITE_ERROR, which Finish reports as an exceeded file size.
  if (body.size() + count > HttpRequest::kMaxBytes) return CURL_WRITEFUNC_ERROR;
  // Room in powers of two, as is the limit, so that the last step grows to the limit and not past it.
  static_assert(std::has_single_bit(HttpRequest::kMaxBytes));
  // With 100 bytes held, 50 arriving and too little room for both, 256 are reserved.
  if (body.size() + count > body.capacity()) body.reserve(std::bit_ceil(body.size() + count));
  body.append(bytes, count);
  transfer.received += count;
  return count;
}

int NoteLength(void* context, curl_off_t announced, curl_off_t, curl_off_t, curl_off_t) {
  // Stays 0 while the length is unknown, which Progress shows as 0. Returning 0 lets the transfer
  // go on.
  static_cast<Transfer*>(context)->announced = announced;
  return 0;
}

/// A transfer that is under way.
class Connection {
 public:
  Connection(const CurlLibrary& curl, CURLM* multi, CURL* easy, std::shared_ptr<Transfer> started)
      : curl(curl), multi(multi), easy(easy), transfer(std::move(started)) {
    // A NUL would silently cut the address short.
    if (transfer->url.find('\0') == std::string::npos) {
      curl.easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    }
    curl.easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "none");  // or any text would pass for a host name
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, long{HttpRequest::kMaxRedirects});
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE, long{HttpRequest::kMaxBytes});
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // never wait for an abandoned name lookup
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, NoteLength);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress reports are off by default; without this NoteLength is never called.
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.multi_add_handle(multi, easy);
  }

  ~Connection() {
    if (!transfer->done) --underWay;
    // A handle has to leave the multi handle before it is cleaned up.
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  bool IsOver() const { return transfer->done || transfer->abandoned; }

  void Finish(CURLcode result) {
    long status = 0;
    const char* finalUrl = nullptr;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl.easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &finalUrl);

    Transfer::Reply& reply = transfer->reply;
    reply.status = static_cast<int>(status);
    // The address from libcurl belongs to the easy handle, so it is copied before that goes.
    reply.finalUrl = finalUrl ? finalUrl : transfer->url;
    if (result != CURLE_OK) {
      reply.error = curl.easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
      reply.bytes.clear();
      reply.bytes.shrink_to_fit();  // an endless body leaves its 16 MiB of room behind
    } else if (status >= 400) {
      // The body is kept, so the caller can still read what the server sent with the error.
      reply.error = fmt::format("HTTP status {}", status);
    }
    // Set last: from here the caller may read the reply, and TakeBytes may empty it. It also tells
    // ~Connection not to count down again.
    transfer->done = true;
    --underWay;
  }

 private:
  const CurlLibrary& curl;
  CURLM* multi;
  CURL* easy;
  std::shared_ptr<Transfer> transfer;
};

/// The thread that runs every transfer.
class Network {
 public:
  static Network& Instance(const CurlLibrary& curl) {
    static Network network(curl);
    return network;
  }

  void Start(std::shared_ptr<Transfer> transfer) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(transfer));
    // The thread may be asleep with no connection to rouse it. A wake-up sent before it polls is
    // not lost: that poll returns at once.
    curl.multi_wakeup(multi);
  }

 private:
  // Also how soon the socket of an abandoned transfer is closed.
  static constexpr int kLongestSleepMs = 100;

  explicit Network(const CurlLibrary& curl) : curl(curl) {
    curl.global_init(CURL_GLOBAL_DEFAULT);
    multi = curl.multi_init();
    // Started last, because Run uses `multi` at once.
    thread = std::thread(&Network::Run, this);
  }

  ~Network() {
    // The order matters: the thread must have ended before its connections are touched here, and
    // they need `multi` and libcurl in order to close.
    stopping = true;
    curl.multi_wakeup(multi);
    thread.join();
    connections.clear();
    curl.multi_cleanup(multi);
    curl.global_cleanup();
  }

  void Run() {
    while (!stopping) {
      for (auto& transfer : TakeWaiting()) {
        CURL* easy = curl.easy_init();
        connections.try_emplace(easy, curl, multi, easy, std::move(transfer));
      }
      // Removes what finished in the last round and what was abandoned, perhaps before it even
      // began.
      std::erase_if(connections, [](const auto& entry) { return entry.second.IsOver(); });

      int count = 0;
      curl.multi_perform(multi, &count);
      while (const CURLMsg* message = curl.multi_info_read(multi, &count)) {
        connections.at(message->easy_handle).Finish(message->data.result);
      }
      // Without connections, Start or the destructor wakes the thread; with some, it must look for
      // itself, as abandoning a request wakes nobody.
      curl.multi_poll(multi, nullptr, 0, connections.empty() ? INT_MAX : kLongestSleepMs, nullptr);
    }
  }

  std::vector<std::shared_ptr<Transfer>> TakeWaiting() {
    const std::scoped_lock lock(mutex);
    return std::exchange(waiting, {});
  }

  const CurlLibrary& curl;
  CURLM* multi = nullptr;
  std::map<CURL*, Connection> connections;
  std::mutex mutex;  // guards `waiting`
  std::vector<std::shared_ptr<Transfer>> waiting;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

}  // namespace

HttpRequest::HttpRequest(std::string url) : transfer(std::make_shared<Transfer>()) {
  transfer->url = std::move(url);
  const CurlLibrary* curl = CurlLibrary::Get();
  if (!curl) {
    transfer->reply.error = "the network library libcurl.so.4 cannot be opened";
    transfer->done = true;
    return;
  }
  // Counted before Start, or a quick transfer could be counted down first.
  ++underWay;
  Network::Instance(*curl).Start(transfer);
}

HttpRequest::~HttpRequest() { transfer->abandoned = true; }

const std::string& HttpRequest::Url() const { return transfer->url; }
bool HttpRequest::IsDone() const { return transfer->done; }

float HttpRequest::Progress() const {
  if (IsDone()) return 1;
  const auto announced = static_cast<float>(transfer->announced);
  // 300 of 1200 bytes give 0.25; the cap covers more bytes arriving than were announced.
  return announced > 0 ? std::min(static_cast<float>(transfer->received) / announced, 1.F) : 0;
}

std::size_t HttpRequest::BytesReceived() const { return transfer->received; }
int HttpRequest::Status() const { return transfer->Result().status; }
const std::string& HttpRequest::Error() const { return transfer->Result().error; }
const std::string& HttpRequest::Bytes() const { return transfer->Result().bytes; }
// Moves the body out, so a second call gives an empty string and Bytes is empty from then on.
std::string HttpRequest::TakeBytes() { return IsDone() ? std::exchange(transfer->reply.bytes, {}) : ""; }
const std::string& HttpRequest::FinalUrl() const { return transfer->Result().finalUrl; }
bool HttpRequest::AnyUnderWay() { return underWay > 0; }
