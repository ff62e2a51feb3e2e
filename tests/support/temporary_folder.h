#pragma once

#include <string>
#include <string_view>

/// A fresh folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }
  std::string operator/(std::string_view file) const { return path + "/" + std::string(file); }

  void Write(std::string_view file, std::string_view bytes) const;

 private:
  std::string path;
};
