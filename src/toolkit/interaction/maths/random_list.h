#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "toolkit/interaction/maths/math_utils.h"

/// Draws entries at random, none twice before all have had their turn.
template <class T>
class RandomList {
 public:
  /// `source` must outlive the list. Changes to it show at the next refill.
  explicit RandomList(const std::vector<T>& source) : list(source), source(&source) {}
  explicit RandomList(std::vector<T>&&) = delete;

  /// The draw that empties the list refills it. Throws `std::out_of_range` when nothing remains.
  T GetAny() {
    if (list.empty()) throw std::out_of_range("the random list has no entries left");
    const auto drawn = list.begin() + MathUtils::BetterRandomInt(0, static_cast<int>(list.size()) - 1);
    T entry = std::move(*drawn);
    list.erase(drawn);
    if (debug) LogDraw(entry);
    if (list.empty()) {
      if (debug) Log::Info("randomlist reset");
      Reset();
    }
    return entry;
  }

  void Reset() { list = *source; }
  std::vector<T> GetSource() const { return *source; }
  std::vector<T> GetRemaining() const { return list; }

  void AddToRemaining(T option) { list.push_back(std::move(option)); }
  void RemoveFromRemaining(const T& option) {
    if (const auto found = std::ranges::find(list, option); found != list.end()) list.erase(found);
  }

  /// Logs draws and refills.
  bool debug = false;

 private:
  static void LogDraw(const T& entry) {
    if constexpr (fmt::is_formattable<T>::value) {
      Log::Info("randomlist ret {}", entry);
    } else {
      Log::Info("randomlist ret (no text form)");
    }
  }

  std::vector<T> list;
  const std::vector<T>* source;
};
