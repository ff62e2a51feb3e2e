#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

/// Base of everything that a `Ref` can point at and that can own subscriptions, delayed calls,
/// routines and tweens. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  /// Empties every `Ref` to this object now, ahead of the freeing of its memory.
  void Retire();

 private:
  template <class T>
  friend class Ref;

  // Each living object holds a slot; a slot's generation grows when its holder goes.
  // Slot 0 belongs to nobody and never matches.
  static std::uint32_t* generations;
  std::uint32_t slot;
};

/// A handle that reads as empty once its object is destroyed. Keep one, never a pointer, across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object) {
    if (!object) return;
    pointer = object;
    slot = static_cast<const Tracked*>(object)->slot;
    generation = slot == 0 ? 0 : Tracked::generations[slot];
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return Tracked::generations[slot] == generation ? pointer : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  /// It pointed at something once, which is gone now.
  bool Expired() const { return pointer != nullptr && Get() == nullptr; }

 private:
  T* pointer = nullptr;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};
