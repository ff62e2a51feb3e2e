#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"

/// Calls made after a delay in game time. Each has an owner, with which it ends, and a name by which
/// the owner can cancel it.
namespace DelayedCalls {

void Add(const Tracked* owner, std::string_view name, float delay, std::function<void()> call);
void Cancel(const Tracked* owner, std::string_view name);
void CancelAll(const Tracked* owner);
bool IsPending(const Tracked* owner, std::string_view name);

/// Makes the calls that are due, earliest first. Those they add wait for the next frame at least.
void Step();
void Clear();

}  // namespace DelayedCalls
