#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// The components that levels and templates may name. Each library adds its own in one function.
class ComponentTypes {
 public:
  struct Entry {
    const TypeInfo* type;
    std::unique_ptr<Component> (*create)();
    bool (*matches)(const Component&);  // true for subclasses too
  };

  /// `name` must be a string literal.
  template <class T>
  static void Add(std::string_view name) {
    TypeOf<T>().name = name;
    Add({&TypeOf<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
         [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }});
  }

  static const Entry* Find(std::string_view name);
  static std::vector<std::string_view> Names();

 private:
  static void Add(Entry entry);
};
