#pragma once

class Component;

enum class Phase { FixedUpdate, Update, AnimationUpdate, LateUpdate };
inline constexpr int kPhaseCount = 4;

/// The lists of components that wait for their start or take part in a phase of the frame.
class LifeCycle {
 public:
  static constexpr int kUnlisted = -1;

  /// Starts the running components that have not started yet, and any that those create.
  static void RunStarts();

  /// Runs the starts, then the phase's callback of each listed component, in the order they joined.
  static void Run(Phase phase);

 private:
  friend class Component;

  static constexpr int kOptedOut = -2;

  static void Enter(Component& component);
  static void Leave(Component& component);
  static void OptOut(Component& component, Phase phase);
  static void Unlist(Component& component, int phase);
  static void CloseGaps(int phase);

  template <void (Component::*callback)()>
  static void CallEach(int phase);
};
