#pragma once

#include <atomic>
#include <cstdint>

/// The number of one state of something drawn. Each change and each copy takes a number above all before it,
/// so no two states share one, even of things made one after another at the same address.
class RevisionNumber {
 public:
  RevisionNumber() = default;
  RevisionNumber(const RevisionNumber&) {}
  RevisionNumber& operator=(const RevisionNumber&) {
    Change();
    return *this;
  }

  void Change() { value = Next(); }
  uint64_t Value() const { return value; }

 private:
  static uint64_t Next() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
  }

  uint64_t value = Next();
};
