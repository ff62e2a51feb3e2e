#include "playthrough/failing_disk.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <set>

// The definitions below stand in for the C library's: the program's own symbols come first, also for
// the calls that the standard library makes. Each passes on to the real call, found next in line.

namespace {

std::mutex mutex;
std::string watched;
std::set<int> watchedFiles;
int counted = 0;
int failing = 0;

/// The call that a definition here stands in for.
template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsWatched(const char* path) {
  return !watched.empty() && path && std::string_view(path).starts_with(watched);
}

/// Counts a call, and says whether it is the one to fail.
bool Strikes() {
  if (++counted != failing) return false;
  errno = EIO;
  return true;
}

}  // namespace

void FailingDisk::Watch(std::string folder) {
  const std::scoped_lock lock(mutex);
  watched = std::move(folder);
  counted = failing = 0;
}

void FailingDisk::FailCall(int number) {
  const std::scoped_lock lock(mutex);
  failing = number;
  counted = 0;
}

int FailingDisk::Calls() {
  const std::scoped_lock lock(mutex);
  return counted;
}

extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // O_TMPFILE holds the bits of O_DIRECTORY, so only all of them ask for a mode; reading one that was not
  // passed is undefined.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  const std::scoped_lock lock(mutex);
  if (IsWatched(path) && Strikes()) return -1;
  static auto* const real = Next<int(const char*, int, ...)>("open");
  const int file = real(path, flags, mode);
  if (file >= 0 && IsWatched(path)) watchedFiles.insert(file);
  return file;
}

extern "C" int close(int file) {
  {
    const std::scoped_lock lock(mutex);
    watchedFiles.erase(file);
  }
  static auto* const real = Next<int(int)>("close");
  return real(file);
}

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  {
    const std::scoped_lock lock(mutex);
    if (watchedFiles.contains(file) && Strikes()) return -1;
  }
  static auto* const real = Next<ssize_t(int, const void*, size_t)>("write");
  return real(file, bytes, count);
}

extern "C" int fsync(int file) {
  {
    const std::scoped_lock lock(mutex);
    if (watchedFiles.contains(file) && Strikes()) return -1;
  }
  static auto* const real = Next<int(int)>("fsync");
  return real(file);
}

extern "C" int rename(const char* from, const char* to) {
  {
    const std::scoped_lock lock(mutex);
    if ((IsWatched(from) || IsWatched(to)) && Strikes()) return -1;
  }
  static auto* const real = Next<int(const char*, const char*)>("rename");
  return real(from, to);
}

extern "C" int mkdir(const char* path, mode_t mode) {
  {
    const std::scoped_lock lock(mutex);
    if (IsWatched(path) && Strikes()) return -1;
  }
  static auto* const real = Next<int(const char*, mode_t)>("mkdir");
  return real(path, mode);
}
