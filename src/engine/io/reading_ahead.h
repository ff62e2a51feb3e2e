#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/workers.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"

/// Resource files read and decoded on the workers before they are asked for, so that a level's loading
/// need not wait for them. Each file's result is taken once.
template <class Decoded>
class ReadingAhead {
 public:
  /// Starts reading `file` and decoding its bytes with `decode`, unless that is under way already. False
  /// when there is no such resource.
  template <class Decode>
  bool Start(const std::string& file, Decode decode) {
    if (reading.contains(file)) return true;
    const auto path = Resources::PathOf(file);
    if (!path) return false;
    reading.emplace(file, Workers::Run([path = *path, decode]() -> std::optional<Decoded> {
                      const auto bytes = Files::Read(path);
                      return bytes ? std::optional<Decoded>(decode(*bytes)) : std::nullopt;
                    }));
    return true;
  }

  bool IsReading(std::string_view file) const { return reading.contains(file); }

  /// What was read for `file`, waiting for it if need be; none when it was not started or the file could
  /// not be read. Rethrows what the decoding threw.
  std::optional<Decoded> Take(std::string_view file) {
    const auto found = reading.find(file);
    if (found == reading.end()) return std::nullopt;
    auto result = std::move(found->second);
    reading.erase(found);
    // Opened again, so that a level's loading is split into the same frames either way.
    if (!Resources::PathOf(file)) return std::nullopt;
    return result.get();
  }

 private:
  std::map<std::string, std::future<std::optional<Decoded>>, std::less<>> reading;
};
