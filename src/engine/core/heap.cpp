#include "engine/core/heap.h"

#include <malloc.h>

/// Left to itself, the C library gives each thread that finds the heap busy a heap of its own, and what is
/// freed there waits for that thread alone: some 16 MB at the peak of a visit to the shop and the kitchen.
/// One heap for all cost no frame time that could be measured.
void Heap::ShareOne() { mallopt(M_ARENA_MAX, 1); }

/// Handing each block back to the system as it is freed triples the frame time.
void Heap::KeepFreedBlocks() {
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
}

void Heap::ReturnFreePages() { malloc_trim(0); }
