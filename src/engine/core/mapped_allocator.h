#pragma once

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

/// The blocks that every `MappedAllocator` has mapped and not yet handed back.
class MappedBlocks {
 public:
  /// Their bytes, which the heap's own figures leave out.
  static std::size_t BytesHeld() { return held; }

 protected:
  static inline std::atomic<std::size_t> held = 0;
};

/// For large buffers made on one thread and freed on another, such as pictures that the workers decode and
/// the main thread uploads. Made with `mapped`, it takes blocks of a quarter megabyte or more straight from
/// the system and hands them back when they are freed: the heap would keep each for reuse by the thread
/// that took it, so every worker would go on holding the largest pictures it ever decoded. Made without, it
/// is the heap's, for buffers that are made and freed again and again, which the heap reuses at no cost.
template <class T>
class MappedAllocator : public MappedBlocks {
 public:
  using value_type = T;
  // A buffer keeps the allocator it was made with when it moves, and a copy goes on the heap.
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;

  MappedAllocator() = default;
  explicit MappedAllocator(bool mapped) : mapped(mapped) {}
  template <class U>
  MappedAllocator(const MappedAllocator<U>& other) : mapped(other.mapped) {}

  MappedAllocator select_on_container_copy_construction() const { return {}; }

  T* allocate(std::size_t count) {
    if (!IsMapped(count)) return std::allocator<T>().allocate(count);
    void* pages =
        mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    held += count * sizeof(T);
    return static_cast<T*>(pages);
  }

  void deallocate(T* items, std::size_t count) {
    if (IsMapped(count)) {
      munmap(items, count * sizeof(T));
      held -= count * sizeof(T);
    } else {
      std::allocator<T>().deallocate(items, count);
    }
  }

  friend bool operator==(const MappedAllocator& a, const MappedAllocator& b) { return a.mapped == b.mapped; }

 private:
  template <class U>
  friend class MappedAllocator;

  bool IsMapped(std::size_t count) const { return mapped && count * sizeof(T) >= kMappedBytes; }

#ifdef __SANITIZE_ADDRESS__
  // The sanitizer watches only what the heap hands out.
  static constexpr std::size_t kMappedBytes = SIZE_MAX;
#else
  static constexpr std::size_t kMappedBytes = 256 << 10;
#endif

  bool mapped = false;
};
