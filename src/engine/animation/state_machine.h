#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

/// The states that an `Animator` moves between: the resource NAME.animator.json, or written in place.
///
///     {
///       "model": "model/pig",                           // optional
///       "parameters": {"random": 0.0, "happy": false},
///       "layers": [{
///         "default": "Idle",                            // the first state by default
///         "weight": 1,
///         "additive": false,
///         "states": {
///           "Idle": {
///             "clip": "Idle", "loop": true, "speed": 1, "speedParameter": "pace",   // optional
///             "events": [{"time": 0.2, "method": "OnIdle"}],
///             "transitions": [{"to": "Yawn", "exitTime": 0.9, "duration": 0.25,
///                              "when": [["random", "<", 0.2], ["happy", "==", true]]}]
///           }
///         }
///       }]
///     }
///
/// A "clip" is one of the model's, or anything else that stands for an `AnimationClip`; a state without
/// one animates nothing. Event times and durations are seconds. "exitTime" is a fraction of the clip: the
/// transition is open from then on, or in a loop each time that moment passes; without one it is always
/// open. A state plays at its speed times its speed parameter's value; at a negative one it plays backwards,
/// entering at its end, meeting its events in reverse and reaching its exit times counted from the end.
/// The first open transition whose conditions (<, <=, >, >=, ==, !=) all hold is taken, though
/// none while the layer is still fading.
///
/// A layer replaces, by its weight, what the layers before it made of the properties it animates; an
/// additive one adds its clip's difference from the rest pose.
struct StateMachine {
  /// A truth value is 0 or 1.
  using Parameters = std::map<std::string, float, std::less<>>;

  struct Condition {
    std::string parameter;
    bool (*compare)(float, float) = nullptr;
    float value = 0;
  };

  struct Transition {
    std::size_t to = 0;
    std::optional<float> exitTime;
    float duration = 0;
    std::vector<Condition> when;
  };

  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// The clip's, with the state's own events and looping.
    Timeline timeline;
    float speed = 1;
    /// Scales the speed; empty for none.
    std::string speedParameter;
    std::vector<Transition> transitions;

    /// Clip seconds a second, possibly negative.
    float Rate(const Parameters& parameters) const;
  };

  struct Layer {
    std::vector<State> states;
    std::size_t defaultState = 0;
    float weight = 1;
    bool additive = false;

    std::optional<std::size_t> IndexOf(std::string_view stateName) const;
  };

  static std::shared_ptr<StateMachine> Load(std::string_view name);
  static std::shared_ptr<StateMachine> Read(const Data& data);

  Parameters parameters;
  std::vector<Layer> layers;
};
