/*
 * Runs the layers of a state machine and poses the object by them. Layers are built by `Bind` on
 * first need and dropped when the controller is set. Each update starts from the rest pose, lets
 * the layers shape it in order, writes it once and then sends the events.
 */
#include "engine/animation/animator.h"

#include "engine/core/missing.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"

void Animator::Describe(Type<Animator>& type) {
  type.Property("controller", &Animator::controller, &Animator::SetController);
  type.State("state", [](const Animator& self) { return self.CurrentState(); });
  type.Check(&Animator::CheckController);
}

void Animator::SetController(std::shared_ptr<const StateMachine> value) {
  layers.clear();
  properties = {};
  controller = std::move(value);
  // A copy, so that `SetFloat` changes this animator alone and not the shared controller.
  parameters = controller ? controller->parameters : StateMachine::Parameters();
}

void Animator::Bind() {
  if (!controller || !layers.empty()) return;
  for (const StateMachine::Layer& layer : controller->layers)
    layers.emplace_back(layer, properties, Object(), parameters);
}

void Animator::CheckController() const {
  if (!controller) return;
  AnimatedProperties trial;
  for (const StateMachine::Layer& layer : controller->layers) {
    for (const StateMachine::State& state : layer.states) {
      Within(state.name, [&] {
        trial.Bind(*state.clip, Object());
        for (const AnimationEvent& event : state.timeline.events) event.Check(Object());
      });
    }
  }
}

float Animator::GetFloat(std::string_view parameter) const {
  if (const auto found = parameters.find(parameter); found != parameters.end()) return found->second;
  NoteMissing(parameter);
  return 0;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (const auto found = parameters.find(parameter); found != parameters.end()) {
    found->second = value;
  } else {
    NoteMissing(parameter);
  }
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float offset) {
  Bind();
  for (int i = 0; HasLayer(i); ++i) {
    // With `kAnyLayer` the first layer that accepts the state takes it, and the later ones are not
    // asked.
    if ((layer == kAnyLayer || layer == i) && layers[i].CrossFade(state, duration, offset, parameters))
      return;
  }
  NoteMissing(state);
}

// Does not bind, so it gives an empty name until an update, `CrossFade` or `SetLayerWeight` has
// built the layers.
std::string Animator::CurrentState(int layer) const {
  return HasLayer(layer) ? layers[layer].Current().state->name : "";
}

std::string Animator::NextState(int layer) const {
  return HasLayer(layer) && layers[layer].Next() ? layers[layer].Next()->state->name : "";
}

float Animator::NormalizedTime(int layer) const {
  return HasLayer(layer) ? layers[layer].Current().NormalizedTime() : 0;
}

float Animator::LayerWeight(int layer) const { return HasLayer(layer) ? layers[layer].weight : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
  // Without layers there would be nowhere to keep the weight, and it would be lost.
  Bind();
  if (HasLayer(layer)) layers[layer].weight = Clamp01(weight);
}

void Animator::AnimationUpdate() {
  Bind();
  std::vector<AnimationEvent> passed;
  AnimatedProperties::Pose pose = properties.Rest();
  for (AnimatorLayer& layer : layers) {
    layer.Advance(Time::Delta(), parameters, passed);
    layer.Shape(pose, properties);
  }
  properties.Apply(pose);
  // Sent from copies once the whole pose is written, so a handler finds the object posed by all
  // layers and may replace the controller, which clears `layers`.
  for (const AnimationEvent& event : passed) event.Send(Object());
}

void Animator::NoteMissing(std::string_view name) const {
  Missing::Note(fmt::format("{} in the animator of {}", name, Object().name));
}
