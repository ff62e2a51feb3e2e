/*
 * Builds compile-time tables of an enumeration's values and names from Boost.Describe, and
 * searches them to convert either way. The `DataFormat` specialisation at the end makes `Data::As`
 * and `WriteData` use those names, so a described enumeration needs no reading code of its own.
 */
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>

#include "engine/core/data.h"

/// An enumeration listed with BOOST_DEFINE_ENUM_CLASS, BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.
/// Content files write its values by name.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

/// Every value, in the order listed.
template <NamedEnum E>
inline constexpr auto kEnumValues = []<template <class...> class List, class... D>(List<D...>) {
  return std::array{D::value...};
}(boost::describe::describe_enumerators<E>());

// Expands the same list as `kEnumValues`, so an index means the same enumerator in both tables.
template <NamedEnum E>
inline constexpr auto kEnumNames = []<template <class...> class List, class... D>(List<D...>) {
  return std::array{std::string_view(D::name)...};
}(boost::describe::describe_enumerators<E>());

/// Empty for a number that has no name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  // When two enumerators share a value, the one listed first gives the name.
  for (std::size_t i = 0; i < kEnumValues<E>.size(); ++i) {
    if (kEnumValues<E>[i] == value) return kEnumNames<E>[i];
  }
  return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  // The match is exact, including case.
  for (std::size_t i = 0; i < kEnumValues<E>.size(); ++i) {
    if (kEnumNames<E>[i] == name) return kEnumValues<E>[i];
  }
  return std::nullopt;
}

template <NamedEnum E>
struct DataFormat<E> {
  static E Read(const Data& data) {
    if (const auto value = ParseEnum<E>(data.As<std::string>())) return *value;
    std::string names;
    // Each name brings its own leading space, so the message ends like "none of Left Right".
    for (const std::string_view name : kEnumNames<E>) names.append(" ").append(name);
    throw ContentError("{} is none of{}", data.Dump(), names);
  }

  static std::string Write(E value) { return fmt::format("\"{}\"", EnumName(value)); }
};
