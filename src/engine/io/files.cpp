/*
 * Reads, replaces, renames and removes files through POSIX calls and std::filesystem, and reports
 * failures as values. Replace writes a temporary file beside the target, forces it to disk,
 * renames it over the target and then syncs the folder; that order is what keeps the content
 * whole.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

class Descriptor {
 public:
  // O_CLOEXEC keeps the descriptor out of programs this process executes; the mode counts only
  // when O_CREAT makes a file.
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (IsOpen()) close(number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return number >= 0; }

  const int number;
};

std::error_code WriteAndSync(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return LastError();
  while (!bytes.empty()) {
    const ssize_t written = write(file.number, bytes.data(), bytes.size());
    // An interrupted write passes both tests and is tried again. A short one leaves the rest: with
    // 4 of 10 bytes written, 6 go round again.
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) bytes.remove_prefix(written);
  }
  // Must precede the rename, or after a power cut the name could stand for a file whose bytes
  // never reached the disk.
  return fsync(file.number) == 0 ? std::error_code() : LastError();
}

/// Makes a rename in the folder last. Some file systems refuse; the rename has happened all the same.
void SyncFolder(const std::string& path) {
  const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) fsync(folder.number);
}

}  // namespace

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;
  std::string bytes;
  // One block of the right size: grown by doubling, a large file leaves a trail of freed blocks behind.
  if (struct stat status{}; fstat(file.number, &status) == 0 && status.st_size > 0)
    bytes.reserve(status.st_size);
  std::array<char, 1 << 16> chunk;
  // Zero is the end of the file; -1 counts as true, so errors reach the test inside.
  while (const ssize_t count = read(file.number, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::error_code Files::Replace(const std::string& path, std::string_view bytes) {
  std::error_code error;
  // Made absolute because a bare file name has an empty parent path, which could be neither made
  // nor opened.
  const std::string folder = fs::absolute(path, error).parent_path();
  if (!error) error = MakeFolder(folder);
  if (error) return error;

  // In the same folder, since a rename can replace a file in one step only within a file system.
  const std::string temporary = path + ".tmp";
  error = WriteAndSync(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(folder);
  return {};
}

std::error_code Files::SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  // Tries `.unreadable`, then `.unreadable2`, `.unreadable3` and so on.
  for (int number = 2; Exists(aside); ++number) aside = path + ".unreadable" + std::to_string(number);
  std::error_code error;
  fs::rename(path, aside, error);
  return error;
}

std::error_code Files::Remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return error;
}

std::error_code Files::MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return error;
}
