#pragma once

#include <vector>

#include "engine/core/record_fields.h"

namespace Kivo::Base {

template <class T>
void ReadKnownFields(const Data& data, T& value) {
  value = data.As<T>();
}

template <Record R>
void ReadKnownFields(const Data& data, std::vector<R>& records);

/// Reads JSON that others write, and so is more forgiving than `Data::As`: members that name no field
/// are ignored, and fields that are absent or null stay as they are. A value of the wrong kind is still
/// a `ContentError`.
template <Record R>
void ReadKnownFields(const Data& data, R& record) {
  ForEachField(record, [&](std::string_view name, auto& field) {
    if (!data[name].IsNull()) Within(name, [&] { ReadKnownFields(data[name], field); });
  });
}

template <Record R>
void ReadKnownFields(const Data& data, std::vector<R>& records) {
  records.clear();
  for (const Data& item : data.Items()) ReadKnownFields(item, records.emplace_back());
}

/// `record`, overwritten with the known fields of a JSON text. Throws a `ContentError`.
template <Record R>
R ParseKnownFields(std::string_view json, R record = {}) {
  ReadKnownFields(DataFile::Parse(json).Root(), record);
  return record;
}

}  // namespace Kivo::Base
