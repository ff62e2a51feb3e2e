#pragma once

#include <string>

/// Where things lie on this machine. Both throw a `std::runtime_error` when there is no telling.
namespace Folders {

/// The packaged assets, found from the program's own place: in a build tree or an installation.
std::string Assets();

/// "mossberry-scoops" in the user's data folder.
std::string DefaultData();

}  // namespace Folders
