/*
 * Keeps all values in one JSON object in memory, which the first access fills from disk. Reads go
 * through `Find` and writes through `Set`, and both open the store on demand. A change only sets a
 * mark; `Save` writes the whole object when the mark is set. `Reload` drops the store, so that the
 * next access loads it anew.
 */
#include "engine/io/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

using Json = nlohmann::json;

namespace {

struct Store {
  std::string path;
  Json values = Json::object();
  bool changed = false;
  bool writable = true;  // false while an unreadable file is in the way
};

std::optional<Store> store;

// Parsing without exceptions turns broken text into a value that is no object, so it ends up as
// none, too.
std::optional<Json> ReadFlatObject(const std::string& path) {
  Json json = Json::parse(Files::Read(path).value_or(""), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // One nested value rejects the whole file: {"a": 1, "b": [2]} gives none, not just "a".
  for (const Json& value : json) {
    if (value.is_structured()) return std::nullopt;
  }
  return json;
}

Store Load() {
  Store loaded{.path = Application::dataFolder + "/preferences.json"};
  if (!Files::Exists(loaded.path)) return loaded;
  if (auto values = ReadFlatObject(loaded.path)) {
    loaded.values = std::move(*values);
  } else {
    loaded.writable = !Files::SetAside(loaded.path);
    Log::Warning("{} cannot be read; using the defaults", loaded.path);
  }
  return loaded;
}

// The reference holds until `Reload` resets the store.
Store& Opened() {
  if (!store) store = Load();
  return *store;
}

// Gives null for an absent key, so a stored null counts as absent, too.
const Json& Find(std::string_view key) {
  static const Json kAbsent;
  const Json& values = Opened().values;
  const auto found = values.find(key);
  return found == values.end() ? kAbsent : *found;
}

void Set(std::string_view key, Json value) {
  // The library finds 1 and 1.0 equal, hence the second test: `SetFloat` with 1 over a stored
  // integer 1 must still change the kind, on which `GetInt` depends. An equal value of the same
  // kind causes no write.
  if (Find(key) == value && Find(key).is_number_float() == value.is_number_float()) return;
  Opened().values[std::string(key)] = std::move(value);
  Opened().changed = true;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return !Find(key).is_null(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) {
  using Limits = std::numeric_limits<int>;
  const Json& value = Find(key);
  if (!value.is_number_integer()) return fallback;
  // A double holds each 32-bit integer exactly, so the range is checked before the cast:
  // 3000000000 gives the fallback.
  const auto number = value.get<double>();
  return number >= Limits::min() && number <= Limits::max() ? static_cast<int>(number) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = Find(key);
  // Integers are taken as well: a stored 3 reads as 3.0.
  return value.is_number() ? value.get<float>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::DeleteKey(std::string_view key) {
  if (Opened().values.erase(key) > 0) Opened().changed = true;
}

bool Preferences::Save() {
  std::error_code error;
  return Save(error);
}

bool Preferences::Save(std::error_code& error) {
  error.clear();
  if (!store || !store->changed) return true;
  // Bytes that are not valid UTF-8 become the replacement character; by default `dump` would
  // throw.
  const std::string text = store->values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
  error = store->writable ? Files::Replace(store->path, text) : std::make_error_code(std::errc::file_exists);
  if (error) Log::Error("{} cannot be saved: {}", store->path, error.message());
  // After a failure the mark stays, so the next call tries again.
  store->changed = static_cast<bool>(error);
  return !error;
}

void Preferences::Reload() { store.reset(); }
