#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/tween/easing.h"

/// A value that changes over time, from key to key. It holds still before the first and after the last.
///
/// In content a key is `[time, value]` or `[time, value, ease]`, as in
/// `[[0, 0], [0.6, 1.2, "easeOutQuad"], [1, 1, "easeInOutSine"]]`. The ease shapes the way *to* its key:
/// it is the name of an `Ease`, or "step" to jump there when the time comes.
template <class Value>
struct Curve {
  struct Key {
    float time = 0;
    Value value{};
    /// None for a step.
    std::optional<Ease> ease = Ease::linear;
  };

  /// In order of time. A curve with none is zero.
  std::vector<Key> keys;

  static Curve Read(const Data& data) {
    return Read(data, Ease::linear, [](const Data& value) { return value.As<Value>(); });
  }

  template <class ValueReader>
  static Curve Read(const Data& data, std::optional<Ease> defaultEase, ValueReader readValue) {
    Curve curve;
    for (const Data& item : data.Items()) {
      const std::vector<Data> parts = item.Items();
      if (parts.size() != 2 && parts.size() != 3) {
        throw ContentError("the key {} is neither [time, value] nor [time, value, ease]", item.Dump());
      }
      const Key key{parts[0].As<float>(), readValue(parts[1]),
                    parts.size() == 3 ? ReadEase(parts[2]) : defaultEase};
      if (key.time < curve.EndTime()) throw ContentError("the key {} goes back in time", item.Dump());
      curve.keys.push_back(key);
    }
    if (curve.keys.empty()) throw ContentError("a curve needs a key");
    return curve;
  }

  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  Value Evaluate(float time) const {
    if (keys.empty()) return Value{};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || !next->ease) return last.value;
    return Lerp(last.value, next->value, Eased(*next->ease, (time - last.time) / (next->time - last.time)));
  }

 private:
  static std::optional<Ease> ReadEase(const Data& data) {
    return data.As<std::string>() == "step" ? std::nullopt : std::optional(data.As<Ease>());
  }
};

using AnimationCurve = Curve<float>;
