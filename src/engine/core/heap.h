#pragma once

/// The C library's heap, kept for a software rasteriser, which takes and frees large blocks in every frame.
namespace Heap {

/// One heap for all threads. Before the first thread starts.
void ShareOne();
/// Freed blocks stay with the process instead of going back to the system at once.
void KeepFreedBlocks();
/// Hands back to the system the pages that lie free within the heap. It takes a few milliseconds, so it is
/// for the moments after a load, when the load's passing blocks are gone.
void ReturnFreePages();

}  // namespace Heap
