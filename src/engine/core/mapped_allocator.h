#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

/// For large buffers made on one thread and freed on another, such as pictures that the workers decode and
/// the main thread uploads: blocks of a quarter megabyte or more come straight from the system and go
/// back to it when freed. The heap would keep each such block for reuse by the thread that took it, so
/// every worker would go on holding the largest pictures it ever decoded.
template <class T>
class MappedAllocator {
 public:
  using value_type = T;

  MappedAllocator() = default;
  template <class U>
  MappedAllocator(const MappedAllocator<U>&) {}

  T* allocate(std::size_t count) {
    if (!IsMapped(count)) return std::allocator<T>().allocate(count);
    void* pages =
        mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(pages);
  }

  void deallocate(T* items, std::size_t count) {
    if (IsMapped(count)) {
      munmap(items, count * sizeof(T));
    } else {
      std::allocator<T>().deallocate(items, count);
    }
  }

  friend bool operator==(MappedAllocator, MappedAllocator) { return true; }

 private:
  static bool IsMapped(std::size_t count) { return count * sizeof(T) >= kMappedBytes; }

#ifdef __SANITIZE_ADDRESS__
  // The sanitizer watches only what the heap hands out.
  static constexpr std::size_t kMappedBytes = SIZE_MAX;
#else
  static constexpr std::size_t kMappedBytes = 256 << 10;
#endif
};
