#pragma once

#include <cstddef>

/// What the process's allocator has handed out and not had back, its memory mapped blocks and those of
/// `MappedBlocks` included. Not the resident size, which also counts what each thread's heap keeps for
/// reuse, and so grows as the workers' heaps settle; and under the address sanitizer, freed memory is kept
/// resident on purpose.
std::size_t HeldBytes();
