#pragma once

#include <atomic>
#include <cstdint>

/// A number for one state of something drawn: taken afresh at each change, so no two states of anything,
/// even of things made at the same address, share one.
inline uint64_t NewRevision() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}
