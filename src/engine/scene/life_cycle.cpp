/*
 * Keeps a list for each phase of the components to call, and a queue of those still to be started.
 * A running component waits in the queue until RunStarts puts it in the lists. It stores its own
 * place in each list, so that leaving needs no search.
 */
#include "engine/scene/life_cycle.h"

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace {

/// Leaving only makes a gap, so that a list can be changed while it is walked.
struct PhaseList {
  std::vector<Component*> members;
  bool hasGaps = false;
};

std::array<PhaseList, kPhaseCount> lists;
std::vector<Ref<Component>> unstarted;

}  // namespace

void LifeCycle::RunStarts() {
  // Goes by index and reads the size anew, as Start may lengthen the queue and move its storage.
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    // Passes over a component that is gone or has stopped, and one queued twice after its first
    // start.
    if (!component || !component->running || component->started) continue;
    // Comes before Enter, which would otherwise queue the component again instead of listing it.
    component->started = true;
    Enter(*component);
    component->Start();
  }
  unstarted.clear();
}

void LifeCycle::Run(Phase phase) {
  RunStarts();
  const int index = static_cast<int>(phase);
  switch (phase) {
    case Phase::FixedUpdate:
      return CallEach<&Component::FixedUpdate>(index);
    case Phase::Update:
      return CallEach<&Component::Update>(index);
    case Phase::AnimationUpdate:
      return CallEach<&Component::AnimationUpdate>(index);
    case Phase::LateUpdate:
      return CallEach<&Component::LateUpdate>(index);
  }
}

template <void (Component::*callback)()>
void LifeCycle::CallEach(int phase) {
  const auto& members = lists[phase].members;
  // Those that join now wait for the next round.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    if (Component* component = members[i]) (component->*callback)();
  }
  CloseGaps(phase);
}

void LifeCycle::Enter(Component& component) {
  if (!component.started) {
    unstarted.emplace_back(&component);
    return;
  }
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    // Skips phases it is already listed in, and those it opted out of.
    if (component.places[phase] != kUnlisted) continue;
    component.places[phase] = static_cast<int>(lists[phase].members.size());
    lists[phase].members.push_back(&component);
  }
}

void LifeCycle::Leave(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) Unlist(component, phase);
}

void LifeCycle::OptOut(Component& component, Phase phase) {
  Unlist(component, static_cast<int>(phase));
  // Follows Unlist, which leaves kUnlisted behind. As Unlist ignores negative places, the opt-out
  // outlasts leaving and entering again.
  component.places[static_cast<int>(phase)] = kOptedOut;
}

void LifeCycle::Unlist(Component& component, int phase) {
  int& place = component.places[phase];
  if (place < 0) return;
  lists[phase].members[place] = nullptr;
  lists[phase].hasGaps = true;
  place = kUnlisted;
}

void LifeCycle::CloseGaps(int phase) {
  auto& [members, hasGaps] = lists[phase];
  if (!hasGaps) return;
  std::erase(members, nullptr);
  // Places have to match the closed list, or Unlist would blank another component. From {A, null,
  // C}, C goes from place 2 to 1.
  for (int place = 0; Component * component : members) component->places[phase] = place++;
  hasGaps = false;
}
