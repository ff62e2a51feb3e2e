#pragma once

#include <optional>
#include <string>

#include "engine/io/http.h"

/// A download that starts when it is made, and starts over when an attempt takes too long.
class ExtendedWebRequest {
 public:
  explicit ExtendedWebRequest(std::string url);

  /// Call it once a frame: each call counts that frame's game time against the attempt. Once it is true,
  /// it stays true and the result no longer changes.
  bool isDone();

  /// Empty on success.
  const std::string& Error() const { return error; }
  std::string Bytes() const { return www ? www->Bytes() : ""; }

  float timeOut = 3;  // seconds for each attempt
  int maxRetries = 8;

 private:
  void RetryOrGiveUp();

  std::string url;
  std::optional<HttpRequest> www;
  float timeSpent = 0;
  int retries = 0;
  bool gotResult = false;
  std::string error;
};
