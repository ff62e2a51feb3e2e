#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/ref.h"

/// The one optional argument of a call by name.
struct Argument : std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<Tracked>> {
  using variant::variant;

  static Argument Read(const Data& data);

  bool IsNone() const { return index() == 0; }

  /// Throws a `ContentError` when it holds something else. A whole number serves as a float. An object
  /// or component is read as a pointer, which is null once it has been destroyed.
  template <class T>
  T As() const {
    if constexpr (std::is_pointer_v<T>) {
      const auto* held = std::get_if<Ref<Tracked>>(this);
      if (held && (!*held || dynamic_cast<T>(held->Get()))) return dynamic_cast<T>(held->Get());
    } else if (const T* held = std::get_if<T>(this)) {
      return *held;
    }
    if constexpr (std::same_as<T, float>) {
      if (const int* held = std::get_if<int>(this)) return static_cast<float>(*held);
    }
    throw ContentError("the argument is missing or of the wrong kind");
  }
};

/// What can be done to a class by name: the fields that a level may set and the methods that delayed
/// calls, tweens and animation events may call.
struct TypeInfo {
  struct Field {
    std::string_view name;
    std::function<void(Tracked&, const Data&)> read;
    std::function<std::string(const Tracked&)> write;
  };

  struct Method {
    std::string_view name;
    std::function<void(Tracked&, const Argument&)> call;
  };

  const Field* FindField(std::string_view fieldName) const;
  const Method* FindMethod(std::string_view methodName) const;

  std::string_view name;
  std::vector<Field> fields;
  std::vector<Method> methods;
  std::vector<std::function<void(const Tracked&)>> checks;
};

/// What a class's `static void Describe(Type<T>&)` fills in. Names must be string literals.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  /// Takes in the description of a base class. A class with no `Describe` has its base's anyway.
  template <class B>
  Type& Base() {
    DescribeWith(&B::Describe);
    return *this;
  }

  template <class V, class Owner>
  Type& Field(std::string_view name, V Owner::*member) {
    info.fields.push_back({name,
                           [member](Tracked& self, const Data& data) { Cast(self).*member = data.As<V>(); },
                           [member](const Tracked& self) { return WriteData(Cast(self).*member); }});
    return *this;
  }

  /// A field that is read and set through methods.
  template <class Getter, class Setter>
  Type& Property(std::string_view name, Getter get, Setter set) {
    using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
    info.fields.push_back(
        {name, [set](Tracked& self, const Data& data) { std::invoke(set, Cast(self), data.As<V>()); },
         [get](const Tracked& self) { return WriteData<V>(std::invoke(get, Cast(self))); }});
    return *this;
  }

  /// State that can be inspected but that no level may set: a member or a getter.
  template <class Getter>
  Type& State(std::string_view name, Getter get) {
    info.fields.push_back(
        {name, nullptr, [get](const Tracked& self) { return WriteData(std::invoke(get, Cast(self))); }});
    return *this;
  }

  template <class Owner>
  Type& Method(std::string_view name, void (Owner::*method)()) {
    info.methods.push_back({name, [method](Tracked& self, const Argument&) { (Cast(self).*method)(); }});
    return *this;
  }

  template <class Owner, class Parameter>
  Type& Method(std::string_view name, void (Owner::*method)(Parameter)) {
    info.methods.push_back({name, [method](Tracked& self, const Argument& argument) {
                              (Cast(self).*method)(argument.As<std::decay_t<Parameter>>());
                            }});
    return *this;
  }

  /// A static function, called through any object of the class.
  Type& Method(std::string_view name, void (*function)()) {
    info.methods.push_back({name, [function](Tracked&, const Argument&) { function(); }});
    return *this;
  }

  /// Runs when a level or template has set all fields, before any creation callback. It throws a
  /// `ContentError` for what the content got wrong.
  template <class Owner>
  Type& Check(void (Owner::*check)() const) {
    info.checks.push_back([check](const Tracked& self) { (Cast(self).*check)(); });
    return *this;
  }

 private:
  static T& Cast(Tracked& self) { return static_cast<T&>(self); }
  static const T& Cast(const Tracked& self) { return static_cast<const T&>(self); }

  template <class Described>
  void DescribeWith(void (*describe)(Type<Described>&)) {
    Type<Described> described(info);
    describe(described);
  }

  TypeInfo& info;
};

/// The description of `T`, made on first use.
template <class T>
TypeInfo& TypeOf() {
  static TypeInfo info = [] {
    TypeInfo described;
    Type<T>(described).template Base<T>();
    return described;
  }();
  return info;
}
