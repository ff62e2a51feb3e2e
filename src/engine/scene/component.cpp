/*
 * Turns the enabled flag, the object's activity and the component's end into life-cycle callbacks,
 * through `UpdateState`, which acts only when the running state flips. Calls by name look the
 * method up in the type's description, at once or after a delay.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/core/delayed_calls.h"
#include "engine/core/missing.h"
#include "engine/scene/scene.h"

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before `Awake` only the flag is stored, as `UpdateState` could wake the component early.
  if (awake) UpdateState();
}

void Component::Destroy() { Scene::Doom(this); }

bool Component::Answers(std::string_view method) const { return type->FindMethod(method) != nullptr; }

void Component::Call(std::string_view method, const Argument& argument) {
  if (ended || method.empty()) return;
  if (const TypeInfo::Method* found = type->FindMethod(method)) {
    Within(method, [&] { found->call(*this, argument); });
  } else {
    Missing::Note(fmt::format("{}.{}", type->name, method));
  }
}

void Component::Invoke(std::string_view method, float delay) {
  if (ended) return;
  // The name is copied, since the view's characters may be gone when the delay is over.
  DelayedCalls::Add(this, method, delay, [this, name = std::string(method)] { Call(name); });
}

void Component::CancelInvoke(std::string_view method) { DelayedCalls::Cancel(this, method); }

void Component::CancelInvoke() { DelayedCalls::CancelAll(this); }

bool Component::IsInvoking(std::string_view method) const { return DelayedCalls::IsPending(this, method); }

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
  return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() { Routines::StopAll(this); }

void Component::UpdateState() {
  if (!awake && !ended && object->IsActive()) {
    // Set first, so that `SetEnabled` within `Awake` cannot wake it twice.
    awake = true;
    Awake();
  }
  if (awake && !object->IsActive()) StopAllRoutines();

  // Worked out after `Awake`, which may have disabled the component or deactivated its object.
  const bool shouldRun = awake && !ended && enabled && object->IsActive();
  if (std::exchange(running, shouldRun) == shouldRun) return;
  if (running) {
    LifeCycle::Enter(*this);
    OnEnable();
  } else {
    LifeCycle::Leave(*this);
    OnDisable();
  }
}

void Component::End() {
  if (std::exchange(ended, true)) return;
  // With `ended` set, this cannot wake the component, and a running one gets `OnDisable` before
  // `OnDestroy`.
  UpdateState();
  if (awake) OnDestroy();
}
