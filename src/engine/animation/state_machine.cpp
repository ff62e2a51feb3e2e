/*
 * Builds a state machine from JSON data and answers the lookups made while it plays. `Read` takes
 * the parameters first, then hands each layer to a `LayerReader`, which resolves state names to
 * indices and comparison signs to function pointers. Unknown names are rejected with a
 * `ContentError` here, so that playing can look parameters up without checking.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/io/resources.h"
#include "engine/render/model.h"

namespace {

// Wraps a comparison type in a plain function, whose address fits `Condition::compare`.
template <class Comparison>
bool Compare(float a, float b) {
  return Comparison()(a, b);
}

constexpr std::pair<std::string_view, bool (*)(float, float)> kComparisons[] = {
    {"<", Compare<std::less<>>},      {"<=", Compare<std::less_equal<>>},
    {">", Compare<std::greater<>>},   {">=", Compare<std::greater_equal<>>},
    {"==", Compare<std::equal_to<>>}, {"!=", Compare<std::not_equal_to<>>}};

// Turns true into 1 and false into 0, so `["happy", "==", true]` compares the parameter with 1.
float ReadValue(const Data& data) {
  return data.IsBool() ? static_cast<float>(data.As<bool>()) : data.As<float>();
}

std::size_t ReadStateName(const Data& data, const StateMachine::Layer& layer) {
  if (const auto index = layer.IndexOf(data.As<std::string>())) return *index;
  throw ContentError("the layer has no state {}", data.Dump());
}

/// Reads layers, which refer to the machine's model and parameters.
struct LayerReader {
  // Prefixes the names of the model's clips; when empty, no clip is looked up in a model.
  std::string modelName;
  // Refers to the machine's own map, which has to be filled before any layer is read.
  const StateMachine::Parameters& parameters;

  StateMachine::Layer Read(const Data& data) const {
    data.AllowOnly({"default", "weight", "additive", "states"});
    StateMachine::Layer layer{.weight = data.Get("weight", 1.F), .additive = data.Get("additive", false)};
    const auto states = data["states"].Members();
    if (states.empty()) throw ContentError("a layer needs a state");

    // All names first, as a transition may lead to a later state.
    for (const auto& state : states) layer.states.push_back({.name = std::string(state.first)});
    // From here on `layer.states` keeps its size, so the reference passed to `ReadState` stays
    // valid while transitions look up names in the same layer.
    for (std::size_t i = 0; i < states.size(); ++i) {
      Within(states[i].first, [&] { ReadState(layer.states[i], states[i].second, layer); });
    }
    // Without this entry the index stays 0, the first state.
    if (data.Has("default")) layer.defaultState = ReadStateName(data["default"], layer);
    return layer;
  }

  void ReadState(StateMachine::State& state, const Data& data, const StateMachine::Layer& layer) const {
    data.AllowOnly({"clip", "loop", "speed", "speedParameter", "events", "transitions"});
    state.clip = ReadClip(data["clip"]);
    state.speed = data.Get("speed", 1.F);
    state.speedParameter = data.Get<std::string>("speedParameter", "");
    // `Rate` looks the parameter up with `at`, which would throw during play if the name were
    // unknown.
    if (!state.speedParameter.empty() && !parameters.contains(state.speedParameter))
      throw ContentError("there is no parameter \"{}\"", state.speedParameter);
    // Works on a copy, as the clip is shared. The state's events are added after the clip's own,
    // and the clip's looping holds unless the data says otherwise.
    state.timeline = state.clip->timeline;
    state.timeline.loop = data.Get("loop", state.timeline.loop);
    for (const Data& event : data["events"].Items())
      state.timeline.events.push_back(AnimationEvent::Read(event));
    for (const Data& transition : data["transitions"].Items()) {
      state.transitions.push_back(ReadTransition(transition, layer));
    }
  }

  // No clip gives an empty one, so `state.clip` can be dereferenced either way. A string is tried
  // first as a clip of the model: with "model/pig", "Idle" becomes "model/pig#Idle". If the model
  // has no such clip, the data is read as any other clip reference.
  std::shared_ptr<const AnimationClip> ReadClip(const Data& data) const {
    if (data.IsNull()) return std::make_shared<AnimationClip>();
    if (data.IsString() && !modelName.empty()) {
      const auto name = data.As<std::string>();
      if (Resources::Require<Model>(modelName)->FindClip(name)) {
        return Resources::Require<AnimationClip>(modelName + '#' + name);
      }
    }
    return data.As<std::shared_ptr<AnimationClip>>();
  }

  // The target is stored as an index into the layer's states, so their order must not change
  // afterwards. With no "when", the list of conditions is empty and always holds.
  StateMachine::Transition ReadTransition(const Data& data, const StateMachine::Layer& layer) const {
    data.AllowOnly({"to", "exitTime", "duration", "when"});
    StateMachine::Transition transition{.to = ReadStateName(data["to"], layer),
                                        .exitTime = data["exitTime"].As<std::optional<float>>(),
                                        .duration = data.Get("duration", 0.F)};
    for (const Data& condition : data["when"].Items()) transition.when.push_back(ReadCondition(condition));
    return transition;
  }

  // `["random", "<", 0.2]` becomes the parameter's name, the function for "<" and 0.2. The
  // parameter is the left operand when it is evaluated.
  StateMachine::Condition ReadCondition(const Data& data) const {
    const std::vector<Data> parts = data.Items();
    if (parts.size() != 3) throw ContentError("{} is not [parameter, comparison, value]", data.Dump());
    const auto parameter = parts[0].As<std::string>();
    if (!parameters.contains(parameter)) throw ContentError("there is no parameter \"{}\"", parameter);
    for (const auto& [sign, compare] : kComparisons) {
      if (sign == parts[1].As<std::string>()) return {parameter, compare, ReadValue(parts[2])};
    }
    throw ContentError("{} is no comparison", parts[1].Dump());
  }
};

}  // namespace

// A speed of 2 with a parameter value of -0.5 gives -1: backwards at the clip's own pace.
float StateMachine::State::Rate(const Parameters& parameters) const {
  return speedParameter.empty() ? speed : speed * parameters.at(speedParameter);
}

// Compares names exactly, in order, and gives the first match.
std::optional<std::size_t> StateMachine::Layer::IndexOf(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &State::name);
  return found == states.end() ? std::nullopt : std::optional<std::size_t>(found - states.begin());
}

// Null when no data is found; content that is found but invalid throws instead.
std::shared_ptr<StateMachine> StateMachine::Load(std::string_view name) {
  const std::string file = fmt::format("{}.animator.json", name);
  const auto data = Resources::ReadData(file);
  return data ? Within(file, [&] { return Read(data->Root()); }) : nullptr;
}

std::shared_ptr<StateMachine> StateMachine::Read(const Data& data) {
  data.AllowOnly({"model", "parameters", "layers"});
  auto machine = std::make_shared<StateMachine>();
  for (const auto& [name, value] : data["parameters"].Members())
    machine->parameters.emplace(name, ReadValue(value));

  // The reader keeps a reference into `machine`, which outlives it here.
  const LayerReader reader{data.Get<std::string>("model", ""), machine->parameters};
  for (const Data& layer : data["layers"].Items()) machine->layers.push_back(reader.Read(layer));
  if (machine->layers.empty()) throw ContentError("a state machine needs a layer");
  return machine;
}
