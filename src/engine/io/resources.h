#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/data.h"

/// The packaged files, by their path below `assets/resources`.
///
/// An asset is a class with `static std::shared_ptr<T> Load(std::string_view name)`, which adds the
/// extension of its kind, gives null when there is no such file and throws a `ContentError` for a
/// broken one.
class Resources {
 public:
  /// `assets` holds "levels", "resources" and "streaming". A file in the folder `overlay`, which may be
  /// empty, stands in for the resource of the same path.
  static void Open(std::string assets, std::string overlay);
  static const std::string& AssetsFolder();

  /// `file` is a resource's name with its extension. None when it is absent, which is not noted. A file found
  /// counts as opened in `BytesOpened`, as it is found to be read.
  static std::optional<std::string> PathOf(std::string_view file);
  static std::optional<std::string> ReadBytes(std::string_view file);
  static std::optional<DataFile> ReadData(std::string_view file);

  /// The names, without `extension`, of all resources that have it; sorted.
  static std::vector<std::string> List(std::string_view extension);

  /// The shared asset of that name, loaded on first use. Null when it is absent; `Missing` notes that.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(
        Cached(typeid(T), name, [](std::string_view n) -> std::shared_ptr<void> { return T::Load(n); }));
  }

  /// Whether `Load` would find the asset already there.
  template <class T>
  static bool IsLoaded(std::string_view name) {
    return IsCached(typeid(T), name);
  }

  /// As `Load`, but an absent asset is a `ContentError`.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view name) {
    if (auto asset = Load<T>(name)) return asset;
    throw ContentError("there is no resource \"{}\" of this kind", name);
  }

  /// Frees the assets that nothing uses any more.
  static void UnloadUnused();

  /// The bytes of resource files opened so far: a measure of loading work that no clock disturbs.
  static std::size_t BytesOpened();

 private:
  using Loader = std::shared_ptr<void> (*)(std::string_view);
  static std::shared_ptr<void> Cached(const std::type_info& kind, std::string_view name, Loader load);
  static bool IsCached(const std::type_info& kind, std::string_view name);
};

/// An asset field is the asset's name, or null. An asset with a
/// `static std::shared_ptr<T> Read(const Data&)` may also be written in place, as an object.
template <class T>
struct DataFormat<std::shared_ptr<T>> {
  static std::shared_ptr<T> Read(const Data& data) {
    if (data.IsNull()) return nullptr;
    if constexpr (requires { T::Read(data); }) {
      if (data.IsObject()) return T::Read(data);
    }
    return Resources::Require<std::remove_const_t<T>>(data.As<std::string>());
  }

  static std::string Write(const std::shared_ptr<T>& asset) {
    if constexpr (requires { asset->Name(); }) {
      if (asset) return WriteData(std::string(asset->Name()));
    }
    return asset ? "{}" : "null";
  }
};
