/*
 * Gives each `Tracked` a slot in a shared generation table. Retiring raises the slot's generation,
 * so handles made earlier stop matching, and frees the slot for reuse.
 */
#include "engine/core/ref.h"

#include <vector>

namespace {

constinit std::uint32_t nobodysGeneration = 1;

struct Slots {
  std::vector<std::uint32_t> generations{nobodysGeneration};
  std::vector<std::uint32_t> free;
};

/// Never destroyed: static objects hold slots too, and may outlive any static table.
Slots& TheSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

constinit std::uint32_t* Tracked::generations = &nobodysGeneration;

Tracked::Tracked() {
  Slots& slots = TheSlots();
  if (slots.free.empty()) {
    slot = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(1);
    // `push_back` may move the array, so the pointer that `Ref` reads must follow it.
    generations = slots.generations.data();
  } else {
    slot = slots.free.back();
    slots.free.pop_back();
  }
}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  // The destructor may follow an early `Retire`, and the slot must be freed only once.
  if (slot == 0) return;
  ++generations[slot];
  TheSlots().free.push_back(slot);
  slot = 0;
}
