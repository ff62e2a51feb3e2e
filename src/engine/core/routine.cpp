/*
 * Runs coroutines one stretch at a time. `Start` advances a new one at once and `Step` advances
 * the rest; a `co_await` leaves its due time or inner routine in the promise, where
 * `Routine::Advance` looks before resuming. Stopping only marks a routine, and `Step` erases it
 * after its loop, so indexes hold meanwhile.
 */
#include "engine/core/routine.h"

#include <utility>
#include <vector>

#include "engine/core/time.h"

namespace {

std::vector<std::unique_ptr<RunningRoutine>> running;

double Clock(bool realTime) { return realTime ? Time::RealNow() : Time::Now(); }

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  realTime = wait.realTime;
  // Even a wait of 0 seconds ends in a later frame.
  dueFrame = Time::Frame() + 1;
  dueTime = Clock(realTime) + wait.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
  awaited = std::make_unique<Routine>(std::move(routine));
  return {};
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
  std::swap(handle, other.handle);
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

bool Routine::Advance() {
  promise_type& state = handle.promise();
  if (Time::Frame() < state.dueFrame || !Time::Reached(Clock(state.realTime), state.dueTime)) return true;
  // The inner routine goes first. When it ends, the outer one resumes in the same frame, and if
  // that awaits another routine, the loop gives the new one its first step at once.
  do {
    if (state.awaited && state.awaited->Advance()) return true;
    state.awaited.reset();
    handle.resume();
  } while (state.awaited);
  return !handle.done();
}

void RunningRoutine::Stop() {
  stopped = true;
  // Empties each `Ref` now, though the object itself stays in `running` until erased.
  Retire();
}

void RunningRoutine::Advance() {
  if (!stopped && (owner.Expired() || !routine.Advance())) Stop();
}

Ref<RunningRoutine> Routines::Start(const Tracked* owner, Routine routine) {
  RunningRoutine* started =
      running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
  started->Advance();
  return started;
}

void Routines::StopAll(const Tracked* owner) {
  for (const auto& routine : running) {
    if (routine->owner == owner) routine->Stop();
  }
}

void Routines::Step() {
  // By index, as routines start others; those have had their first step already.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) running[i]->Advance();
  std::erase_if(running, [](const auto& routine) { return routine->stopped; });
}

void Routines::Clear() { running.clear(); }
