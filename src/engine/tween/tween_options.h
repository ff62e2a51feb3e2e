#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/easing.h"

using ObjectTweenEaseType = Ease;

/// The eases, then the values of "loopType". The numbers are stored, so the order must stay.
BOOST_DEFINE_ENUM_CLASS(ScheduledTweenEaseType, notUsed, linear, easeOutQuad, easeInQuad, easeInOutQuad,
                        easeInCubic, easeOutCubic, easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart,
                        easeInQuint, easeOutQuint, easeInOutQuint, easeInSine, easeOutSine, easeInOutSine,
                        easeInExpo, easeOutExpo, easeInOutExpo, easeInCirc, easeOutCirc, easeInOutCirc,
                        easeInBounce, easeOutBounce, easeInOutBounce, easeInBack, easeOutBack, easeInOutBack,
                        easeInElastic, easeOutElastic, easeInOutElastic, punch, once, clamp, pingPong)

/// The options of one tween by name, in any letter case. `TweenScheduler` and `ObjectTweener` say which
/// they read, and ignore the rest.
class TweenOptions {
 public:
  /// An `Argument` is nothing, a truth value, a number, a text, a vector, an object or a component.
  using Value = std::variant<Argument, ScheduledTweenEaseType, ObjectTweenEaseType, AnimationCurve,
                             std::vector<Vec3>, std::shared_ptr<const TweenOptions>>;

  struct Entry {
    std::string name;
    Value value;
  };

  TweenOptions() = default;
  TweenOptions(std::initializer_list<Entry> entries) : entries(entries) {}

  /// Adds the option, or replaces it.
  TweenOptions& Set(std::string_view name, Value value);

  /// A reference that was never set holds nothing, so that the tweener falls back on the tweened object.
  TweenOptions& SetTarget(std::string_view name, const Ref<SceneObject>& target);

  const std::vector<Entry>& Entries() const { return entries; }

  /// Null when the option is absent or of another kind.
  template <class Kind>
  const Kind* Find(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? std::get_if<Kind>(&entries[*index].value) : nullptr;
  }

  /// Nothing when the option is absent.
  Argument GetArgument(std::string_view name) const;

  /// `fallback` when the option is absent or holds nothing. Throws a `ContentError` for another kind.
  template <class T>
  T Get(std::string_view name, T fallback) const {
    const Argument argument = GetArgument(name);
    return argument.IsNone() ? fallback : Within(name, [&] { return argument.As<T>(); });
  }

 private:
  std::optional<std::size_t> IndexOf(std::string_view name) const;

  std::vector<Entry> entries;
};
