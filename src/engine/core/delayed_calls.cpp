/*
 * Keeps one program-wide list of pending calls, sorted by due time, which `Step` works through
 * from the front. Owners are held by `Ref`, so a call whose owner is gone is dropped without
 * running.
 */
#include "engine/core/delayed_calls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"

namespace {

struct Call {
  Ref<const Tracked> owner;
  std::string name;
  double due;
  std::uint64_t number;
  std::function<void()> function;

  bool Is(const Tracked* otherOwner, std::string_view otherName) const {
    return owner == otherOwner && name == otherName;
  }
};

std::vector<Call> calls;  // by due time, then in the order added
std::uint64_t added = 0;

}  // namespace

void DelayedCalls::Add(const Tracked* owner, std::string_view name, float delay, std::function<void()> call) {
  const double due = Time::Now() + std::max(delay, 0.F);
  // The upper bound lies after calls with an equal due time, so those run in the order they were
  // added.
  const auto place = std::ranges::upper_bound(calls, due, {}, &Call::due);
  calls.insert(place, Call{owner, std::string(name), due, added++, std::move(call)});
}

void DelayedCalls::Cancel(const Tracked* owner, std::string_view name) {
  std::erase_if(calls, [&](const Call& call) { return call.Is(owner, name); });
}

void DelayedCalls::CancelAll(const Tracked* owner) {
  std::erase_if(calls, [&](const Call& call) { return call.owner == owner; });
}

bool DelayedCalls::IsPending(const Tracked* owner, std::string_view name) {
  return std::ranges::any_of(calls, [&](const Call& call) { return call.Is(owner, name); });
}

void DelayedCalls::Step() {
  std::erase_if(calls, [](const Call& call) { return call.owner.Expired(); });
  // Calls numbered from here on were added during this step and are passed over, even with a delay
  // of 0.
  const std::uint64_t addedBefore = added;
  while (true) {
    const auto next =
        std::ranges::find_if(calls, [&](const Call& call) { return call.number < addedBefore; });
    if (next == calls.end() || !Time::Reached(Time::Now(), next->due)) return;
    // Taken out before it runs, because the function may add or cancel calls and so shift the
    // list. For the same reason the search starts afresh each time.
    const Call call = std::move(*next);
    calls.erase(next);
    if (!call.owner.Expired()) call.function();
  }
}

void DelayedCalls::Clear() { calls.clear(); }
