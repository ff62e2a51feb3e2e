/*
 * Parses JSON text into a shared tree, lets `Data` views walk it, and converts between those views
 * and plain C++ values. Richer types go through simpler ones: a rotation is read as a `Vec3`, a
 * rectangle as a `Vec4`, and those as a list of floats. A value of the wrong kind ends in a
 * `ContentError`, to which the callers in the header add the key where it happened.
 */
#include "engine/core/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

// Invalid UTF-8 is replaced, as `dump` would otherwise throw, and error messages are themselves
// built from this text. The indent of -1 keeps it on one line.
std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A single 2 read as a `Vec3` gives (2, 2, 2), while an array must have exactly as many numbers as
// the vector. Null reads as an empty list and so fails the length check.
template <class Vector>
Vector ReadVector(const Data& data) {
  if (data.IsNumber()) return Vector(data.As<float>());
  const auto parts = data.As<std::vector<float>>();
  if (parts.size() != Vector::length()) {
    throw ContentError("expected {} numbers, not {}", Vector::length(), data.Dump());
  }
  Vector vector;
  std::ranges::copy(parts, &vector[0]);
  return vector;
}

Color ReadColor(const Data& data) {
  if (data.IsString()) {
    if (const auto color = Color::FromHex(data.As<std::string>())) return *color;
    throw ContentError("expected a colour like \"#ff8f7a\", not {}", data.Dump());
  }
  // Three numbers get an alpha of 1, so [1, 0.5, 0] is opaque. `Items` throws for a lone number,
  // so the shorthand for equal parts does not apply to colours.
  const Vec4 parts = data.Items().size() == 3 ? Vec4(data.As<Vec3>(), 1) : data.As<Vec4>();
  return {parts.x, parts.y, parts.z, parts.w};
}

}  // namespace

bool Data::IsNull() const { return !value || value->is_null(); }
bool Data::IsBool() const { return value && value->is_boolean(); }
bool Data::IsNumber() const { return value && value->is_number(); }
bool Data::IsString() const { return value && value->is_string(); }
bool Data::IsArray() const { return value && value->is_array(); }
bool Data::IsObject() const { return value && value->is_object(); }

// Looking into null gives null again, so a chain of lookups needs no check at each step. The
// origin is handed down to every view made from this one.
Data Data::operator[](std::string_view key) const {
  if (IsNull()) return Data(nullptr, origin);
  if (!IsObject()) Expected("an object");
  const auto member = value->find(key);
  return Data(member == value->end() ? nullptr : &*member, origin);
}

// Tests the pointer and not the JSON type, so a member written as null does count as present.
// `Get` then reads that null instead of returning its fallback.
bool Data::Has(std::string_view key) const { return (*this)[key].value != nullptr; }

std::vector<Data> Data::Items() const {
  if (IsNull()) return {};
  if (!IsArray()) Expected("an array");
  std::vector<Data> items;
  for (const Json& item : *value) items.emplace_back(&item, origin);
  return items;
}

std::vector<std::pair<std::string_view, Data>> Data::Members() const {
  if (IsNull()) return {};
  if (!IsObject()) Expected("an object");
  std::vector<std::pair<std::string_view, Data>> members;
  // The keys are views into the tree, so like the `Data` beside them they last only as long as the
  // `DataFile` content.
  for (auto it = value->begin(); it != value->end(); ++it) members.emplace_back(it.key(), Data(&*it, origin));
  return members;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      throw ContentError("unknown key \"{}\"; the keys are {}", key, fmt::join(keys, ", "));
    }
  }
}

std::string Data::Dump() const { return value ? ToText(*value) : "null"; }

void Data::Expected(std::string_view what) const {
  // The precision cuts the dumped value to 60 characters, which keeps the message short even for a
  // large object.
  throw ContentError("expected {}, not {:.60}", what, Dump());
}

DataFile DataFile::Parse(std::string_view text) {
  // Dumping and copying recurse, so nesting without end must not get in.
  constexpr int kDeepest = 100;
  // Runs during parsing, so deep text is refused before a whole tree exists. The exception passes
  // the handler below, since a `ContentError` is no `Json::exception`. Returning true keeps the
  // value.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepest) throw ContentError("nested too deeply");
    return true;
  };
  try {
    DataFile file;
    // The last two arguments make the parser throw on bad text and skip comments.
    file.root = std::make_shared<Json>(Json::parse(text, limitDepth, true, true));
    return file;
  } catch (const Json::exception& error) {
    throw ContentError("{}", error.what());
  }
}

template <class T>
T ReadPlain(const Data& data) {
  if constexpr (std::same_as<T, bool>) {
    if (!data.IsBool()) data.Expected("true or false");
    return data.value->get<bool>();
  } else if constexpr (std::same_as<T, int>) {
    const bool whole = data.IsNumber() && data.value->is_number_integer();
    // A double holds every int exactly, so the range can be checked before narrowing: 3000000000
    // is refused and does not wrap. 2.0 is refused too, because JSON parses it as a floating-point
    // number.
    const double number = whole ? data.value->get<double>() : 0;
    if (!whole || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      data.Expected("a whole number");
    }
    return static_cast<int>(number);
  } else if constexpr (std::same_as<T, float>) {
    if (!data.IsNumber()) data.Expected("a number");
    return data.value->get<float>();
  } else if constexpr (std::same_as<T, std::string>) {
    if (!data.IsString()) data.Expected("a text");
    return data.value->get<std::string>();
  } else if constexpr (std::same_as<T, Quat>) {
    return FromEuler(data.As<Vec3>());
  } else if constexpr (std::same_as<T, Color>) {
    return ReadColor(data);
  } else if constexpr (std::same_as<T, Rect>) {
    const auto parts = data.As<Vec4>();
    return {parts.x, parts.y, parts.z, parts.w};
  } else {
    return ReadVector<T>(data);
  }
}

template <class T>
std::string WritePlain(const T& value) {
  // Takes the types JSON can hold directly; the other branches reduce to these by way of
  // `WriteData`.
  if constexpr (std::is_constructible_v<Json, T>) {
    return ToText(Json(value));
  } else if constexpr (std::same_as<T, Quat>) {
    return WriteData(ToEuler(value));
  } else if constexpr (std::same_as<T, Color>) {
    // Four numbers keep fractions that hex bytes would round away.
    return WriteData(Vec4(value.r, value.g, value.b, value.a));
  } else if constexpr (std::same_as<T, Rect>) {
    return WriteData(Vec4(value.Min(), value.Size()));
  } else {
    // Relies on the vector's parts lying next to each other in memory.
    return WriteData(std::vector<float>(&value[0], &value[0] + T::length()));
  }
}

// The template bodies are visible only here, so each type in `PlainData` needs both of its lines,
// or its users fail to link.
template bool ReadPlain<bool>(const Data&);
template std::string WritePlain(const bool&);
template int ReadPlain<int>(const Data&);
template std::string WritePlain(const int&);
template float ReadPlain<float>(const Data&);
template std::string WritePlain(const float&);
template std::string ReadPlain<std::string>(const Data&);
template std::string WritePlain(const std::string&);
template Vec2 ReadPlain<Vec2>(const Data&);
template std::string WritePlain(const Vec2&);
template Vec3 ReadPlain<Vec3>(const Data&);
template std::string WritePlain(const Vec3&);
template Vec4 ReadPlain<Vec4>(const Data&);
template std::string WritePlain(const Vec4&);
template Quat ReadPlain<Quat>(const Data&);
template std::string WritePlain(const Quat&);
template Color ReadPlain<Color>(const Data&);
template std::string WritePlain(const Color&);
template Rect ReadPlain<Rect>(const Data&);
template std::string WritePlain(const Rect&);
