#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/content_error.h"
#include "engine/core/math.h"

class Data;
class Tracked;

/// How a type is written in content files: `static T Read(const Data&)` and, for types worth
/// inspecting, `static std::string Write(const T&)`, which gives JSON text. A type of our own needs no
/// specialisation, only a `static T Read(const Data&)` of its own.
template <class T>
struct DataFormat {
  static T Read(const Data& data) { return T::Read(data); }
};

/// A view of one JSON value in a `DataFile`, which must outlive it. Reading it as something it is not
/// throws a `ContentError`.
class Data {
 public:
  Data() = default;
  explicit Data(const nlohmann::ordered_json* value, Tracked* origin = nullptr)
      : value(value), origin(origin) {}

  /// True also for a member that is absent.
  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  Data operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  /// Null counts as an empty array, or an empty object.
  std::vector<Data> Items() const;
  std::vector<std::pair<std::string_view, Data>> Members() const;

  template <class T>
  T As() const {
    return DataFormat<T>::Read(*this);
  }

  /// The member `key`, which must be there.
  template <class T>
  T Get(std::string_view key) const {
    if (!Has(key)) throw ContentError("\"{}\" is missing", key);
    return Within(key, [&] { return (*this)[key].As<T>(); });
  }

  /// The member `key`, or `fallback` when it is absent.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : std::move(fallback);
  }

  /// Throws for a member with any other name, which would be a misspelling.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// The value as compact JSON.
  std::string Dump() const;

  /// The object from which the references in this value are looked up.
  Tracked* Origin() const { return origin; }
  Data From(Tracked* newOrigin) const { return Data(value, newOrigin); }

 private:
  template <class T>
  friend struct DataFormat;
  template <class T>
  friend T ReadPlain(const Data& data);

  [[noreturn]] void Expected(std::string_view what) const;

  const nlohmann::ordered_json* value = nullptr;
  Tracked* origin = nullptr;
};

/// Parsed JSON, in which comments are allowed and members keep their order. Copies share the content.
class DataFile {
 public:
  /// Throws a `ContentError` for text that is not JSON.
  static DataFile Parse(std::string_view text);

  Data Root() const { return Data(root.get()); }

 private:
  std::shared_ptr<const nlohmann::ordered_json> root;
};

/// JSON text for `value`; "null" for a type that has no written form.
template <class T>
std::string WriteData(const T& value) {
  if constexpr (requires { DataFormat<T>::Write(value); }) {
    return DataFormat<T>::Write(value);
  } else {
    return "null";
  }
}

/// Vectors and rectangles are arrays of numbers, and one number stands for a vector of equal parts.
/// A rotation is its Euler angles; a colour is "#rrggbb", "#rrggbbaa" or an array of 3 or 4 numbers.
template <class T>
concept PlainData = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
    std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Rect>;

// Defined in data.cpp for each plain type alone; the members stay inline so that every compiler we
// build with takes the constrained specialisation.
template <class T>
T ReadPlain(const Data& data);
template <class T>
std::string WritePlain(const T& value);

template <PlainData T>
struct DataFormat<T> {
  static T Read(const Data& data) { return ReadPlain<T>(data); }
  static std::string Write(const T& value) { return WritePlain(value); }
};

template <class T>
struct DataFormat<std::optional<T>> {
  static std::optional<T> Read(const Data& data) {
    return data.IsNull() ? std::nullopt : std::optional<T>(data.As<T>());
  }
  static std::string Write(const std::optional<T>& value) { return value ? WriteData(*value) : "null"; }
};

template <class T>
struct DataFormat<std::vector<T>> {
  static std::vector<T> Read(const Data& data) {
    std::vector<T> items;
    for (const Data& item : data.Items()) items.push_back(item.As<T>());
    return items;
  }

  static std::string Write(const std::vector<T>& items) {
    std::string text;
    for (const T& item : items) text.append(text.empty() ? "" : ",").append(WriteData(item));
    return fmt::format("[{}]", text);
  }
};
