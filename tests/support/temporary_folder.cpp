#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/io/files.h"

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "scoops-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() { Files::Remove(path); }

void TemporaryFolder::Write(std::string_view file, std::string_view bytes) const {
  if (const auto error = Files::Replace(*this / file, bytes)) throw std::system_error(error);
}
