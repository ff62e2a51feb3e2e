#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_layer.h"
#include "engine/scene/component.h"

/// Plays a `StateMachine` on its object: `"Animator": {"controller": "animation/pig"}`.
///
/// Every frame, between the updates and the late updates, it writes all that any of its clips animates;
/// what the playing states leave alone is at rest, as it was when the object was made. Then it sends the
/// events passed, those of states that are fading out too, but none of a layer of weight 0.
/// `Missing` notes an unknown state or parameter, which otherwise does nothing.
class Animator : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  static void Describe(Type<Animator>& type);

  /// Starts over with another state machine, or none.
  void SetController(std::shared_ptr<const StateMachine> value);

  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value);

  /// Fades to `state` over `duration`, a fraction of the length of the state being left; 0 cuts. The new
  /// state starts at the fraction `offset` of its own length, counted from its end when it plays backwards,
  /// and so skips the events before that.
  void CrossFade(std::string_view state, float duration, int layer = kAnyLayer, float offset = 0);

  // A layer that does not exist has no state and the weight 0.

  /// During a fade, the state being left.
  std::string CurrentState(int layer = 0) const;
  /// The state being faded to; empty when there is no fade.
  std::string NextState(int layer = 0) const;
  /// Of the current state. It passes 1 at the end of the clip.
  float NormalizedTime(int layer = 0) const;

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

 private:
  void Awake() override { Bind(); }
  void AnimationUpdate() override;

  void CheckController() const;
  void Bind();
  void NoteMissing(std::string_view name) const;
  bool HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(layers); }

  std::shared_ptr<const StateMachine> controller;
  StateMachine::Parameters parameters;
  std::vector<AnimatorLayer> layers;
  AnimatedProperties properties;
};
