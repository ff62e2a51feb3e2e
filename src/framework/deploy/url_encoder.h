#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Kivo::Deploy::Runtime {

/// Pairs of texts, read and written as a query: "a=1&b=two%20words".
class URLEncoder {
 public:
  using Dictionary = std::map<std::string, std::string>;

  /// Adds the query's pairs. A malformed part is logged, clears all pairs and gives false.
  bool Load(std::string_view data);
  std::string ToString() const;

  void Set(const std::string& key, std::string value) { pairs[key] = std::move(value); }
  std::optional<std::string> TryGetValue(const std::string& key) const;

  void SetFromDictionary(Dictionary dictionary) { pairs = std::move(dictionary); }
  Dictionary ToDictionary() const { return pairs; }

 private:
  Dictionary pairs;
};

}  // namespace Kivo::Deploy::Runtime
