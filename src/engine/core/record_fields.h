#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/data.h"

/// A plain struct listed with BOOST_DESCRIBE_STRUCT, or BOOST_DESCRIBE_CLASS inside it. Content files
/// write it as an object; the fields they leave out keep their defaults.
template <class R>
concept Record = boost::describe::has_describe_members<R>::value;

/// Calls `visit(name, field)` for each field of `record`, in the order listed.
template <class R, class Visitor>
void ForEachField(R& record, Visitor&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<std::remove_const_t<R>, mod_public | mod_inherited>>(
      [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

template <Record R>
struct DataFormat<R> {
  static R Read(const Data& data) {
    R record{};
    for (const auto& member : data.Members()) {
      bool known = false;
      ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        if (name != member.first) return;
        field = data.Get<Field>(name);
        known = true;
      });
      if (!known) throw ContentError("unknown field \"{}\"", member.first);
    }
    return record;
  }

  static std::string Write(const R& record) {
    std::string text;
    ForEachField(record, [&](std::string_view name, const auto& field) {
      text += fmt::format("{}\"{}\":{}", text.empty() ? "" : ",", name, WriteData(field));
    });
    return fmt::format("{{{}}}", text);
  }
};
