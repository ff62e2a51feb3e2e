#include "support/held_memory.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own, which this compiler ships no header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>

#include "engine/core/mapped_allocator.h"
#endif

std::size_t HeldBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heaps = mallinfo2();  // summed over every thread's heap
  return heaps.uordblks + heaps.hblkhd + MappedBlocks::BytesHeld();
#endif
}
