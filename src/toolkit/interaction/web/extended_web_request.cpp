/*
 * Polls a download and restarts it on a timeout; an attempt that finishes with an error is final.
 */
#include "toolkit/interaction/web/extended_web_request.h"

#include "engine/core/time.h"

ExtendedWebRequest::ExtendedWebRequest(std::string url) : url(url), www(std::move(url)) {}

bool ExtendedWebRequest::isDone() {
  if (gotResult) return true;
  timeSpent += Time::Delta();
  if (www->IsDone()) {
    gotResult = true;
    error = www->Error();
  } else if (timeSpent > timeOut) {
    RetryOrGiveUp();
  }
  return gotResult;
}

void ExtendedWebRequest::RetryOrGiveUp() {
  www.reset();
  // With the defaults, the first attempt and 8 retries of 3 s each give up after about 27 s.
  if (retries >= maxRetries) {
    gotResult = true;
    error = "Timed out";
    return;
  }
  ++retries;
  timeSpent = 0;
  www.emplace(url);
}
