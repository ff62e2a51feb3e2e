#pragma once

#include <string>

/// Fails one chosen call among those that replacing a file makes (open, write, fsync, rename, mkdir) on
/// paths below a folder, as a full or broken disk would: with EIO. Other calls pass untouched.
namespace FailingDisk {

/// Counts the calls below `folder` from now on.
void Watch(std::string folder);
/// The `number`th counted call from now fails; 0 fails none.
void FailCall(int number);
/// The calls counted since `Watch` or `FailCall`.
int Calls();

}  // namespace FailingDisk
