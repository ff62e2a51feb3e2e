#pragma once

#include <cstddef>
#include <memory>
#include <string>

/// One HTTP GET, which starts when it is made and is abandoned when it is destroyed; poll it each frame.
/// It speaks http and https only, also after a redirect, and verifies certificates. It has no time limit.
///
/// All transfers share one network thread, started by the first request, so that no name lookup,
/// handshake or flood of bytes ever costs a frame.
class HttpRequest {
 public:
  static constexpr std::size_t kMaxBytes = 16 << 20;  // a longer body is an error
  static constexpr int kMaxRedirects = 8;

  explicit HttpRequest(std::string url);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& Url() const;
  bool IsDone() const;
  /// From 0 to 1. It stays 0 until the end when the server announces no length; `BytesReceived` moves.
  float Progress() const;
  std::size_t BytesReceived() const;

  // The rest is 0 or empty until the request is done.

  /// The status code of the last reply; 0 when there was none.
  int Status() const;
  /// Empty on success. A status of 400 or more is an error too.
  const std::string& Error() const;
  /// The body; empty when the transfer broke off.
  const std::string& Bytes() const;
  /// The same without a copy, which leaves `Bytes` empty.
  std::string TakeBytes();
  /// Where the redirects ended.
  const std::string& FinalUrl() const;

  /// Whether any request of this process, abandoned or not, is still waiting for its end.
  static bool AnyUnderWay();

  struct Transfer;

 private:
  std::shared_ptr<Transfer> transfer;
};
