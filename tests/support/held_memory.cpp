#include "support/held_memory.h"

#include <unistd.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own, which this compiler ships no header for.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t HeldBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}
