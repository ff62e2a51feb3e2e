#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "engine/scene/layer.h"

class Component;

enum class Keep { WorldPlacement, LocalPlacement };
enum class Search { Active, All };

/// A named place in the scene's tree, which owns its components and its children. Make one with
/// `Scene::Create` or from a `Template`.
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  /// How many are alive.
  static int Count() { return count; }

  std::string name;
  std::string tag;
  Layer layer;

  // The tree

  /// Null at the top of the scene.
  SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Under a new parent an object belongs to that parent's level; without one it stays in its own.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlacement);
  std::vector<SceneObject*> Children() const;
  /// The nearest object below this one, active or not, with that name; "Arm/Hand" looks for each in turn.
  SceneObject* Find(std::string_view path);
  /// True for `ancestor` itself too.
  bool IsBelow(const SceneObject& ancestor) const;
  /// The names from the top of the scene down, joined by slashes.
  std::string Path() const;

  /// Active itself and below active objects only.
  bool IsActive() const { return active; }
  bool IsActiveSelf() const { return activeSelf; }
  void SetActive(bool value);

  /// The object, with the tree it stands in, outlives its level.
  void KeepAcrossLoads();

  /// At the end of the frame, with everything below it.
  void Destroy();
  /// The destruction callbacks run and every `Ref` empties within this call; the memory lasts the frame.
  void DestroyNow();

  // Placement relative to the parent

  const Transform& Local() const { return local; }
  Vec3 LocalPosition() const { return local.position; }
  Quat LocalRotation() const { return local.rotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(local.rotation); }
  Vec3 LocalScale() const { return local.scale; }

  void SetLocal(const Transform& value) { Change(local, value); }
  void SetLocalPosition(Vec3 value) { Change(local.position, value); }
  void SetLocalRotation(Quat value) { Change(local.rotation, value); }
  void SetLocalEulerAngles(Vec3 value) { SetLocalRotation(FromEuler(value)); }
  void SetLocalScale(Vec3 value) { Change(local.scale, value); }

  // Placement in the world

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return Parent() ? Vec3(WorldMatrix()[3]) : local.position; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// Exact unless a turned object stands below an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Right() const { return TransformDirection(kRight); }
  Vec3 Up() const { return TransformDirection(kUp); }
  Vec3 Forward() const { return TransformDirection(kForward); }

  void SetPosition(Vec3 value) { SetLocalPosition(Parent() ? parent->InverseTransformPoint(value) : value); }
  void SetRotation(Quat value);
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  /// Turns about one of the object's own axes.
  void RotateLocally(Vec3 axis, float degrees);

  /// From the object's space to the world, and back. Directions ignore position and scale.
  Vec3 TransformPoint(Vec3 point) const;
  Vec3 InverseTransformPoint(Vec3 point) const;
  Vec3 TransformDirection(Vec3 direction) const { return Rotate(Rotation(), direction); }
  Vec3 InverseTransformDirection(Vec3 direction) const { return Rotate(Inverse(Rotation()), direction); }

  // Components. `T` may be a base class or an interface; searches go depth first, this object first.

  /// On an active object the new component's `Awake` runs within this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>()));
  }
  Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);

  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  template <class T>
  T* GetInChildren(Search search = Search::Active) const {
    T* found = Get<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if ((*child)->IsSearched(search)) found = (*child)->GetInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
    std::vector<T*> all;
    Visit(search, [&](const SceneObject& object) { object.Collect(all); });
    return all;
  }

  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParent<T>();
  }

  /// Calls `visit` with this object and those below it. It must not change the tree.
  template <class Visitor>
  void Visit(Search search, Visitor&& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const auto& child : children) {
      if (child->IsSearched(search)) child->Visit(search, visit);
    }
  }

  // Calls by name, to every component that describes such a method. `Missing` notes a call that
  // nobody answers.

  void Send(std::string_view method, const Argument& argument = {});
  /// To this object and the active ones below it.
  void Broadcast(std::string_view method, const Argument& argument = {});
  /// To this object and those above it.
  void SendUpwards(std::string_view method, const Argument& argument = {});
  /// Whether `Send` would be answered.
  bool Answers(std::string_view method) const;

 private:
  friend class Component;
  friend class Scene;

  template <class V>
  void Change(V& part, const V& value) {
    part = value;
    if (!moved) MarkMoved();
  }

  template <class T>
  void Collect(std::vector<T*>& all) const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
  }

  bool IsSearched(Search search) const { return activeSelf || search == Search::All; }
  void MarkMoved();
  SceneObject& Top();
  void Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> LeaveParent();
  void UpdateActivity();
  void SpreadActivity(std::vector<Component*>& affected);

  static inline int count = 0;

  SceneObject* parent = nullptr;  // top objects hang under a hidden root, which has none
  Transform local;
  mutable bool moved = true;  // `world` is stale; then so is every one below
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;
  bool destroyed = false;
  int level = 0;  // counts on top objects only
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  mutable Mat4 world;
};

/// The object that a reference in a level or template names, seen from the object it is written on:
/// "." is that object and ".." its parent; any other path is looked for below the object, then below
/// its parent, and so on outwards, so the nearest match wins. Throws a `ContentError` when there is none.
SceneObject& ResolveReference(const Data& reference);

/// A reference to a component names its object. Null is no reference.
template <class T>
struct DataFormat<Ref<T>> {
  static Ref<T> Read(const Data& data) {
    if (data.IsNull()) return nullptr;
    SceneObject& object = ResolveReference(data);
    if constexpr (std::same_as<T, SceneObject>) {
      return &object;
    } else {
      if (T* component = object.Get<T>()) return component;
      throw ContentError("\"{}\" has no component of the kind needed here", object.Path());
    }
  }

  static std::string Write(const Ref<T>& reference) {
    if (!reference) return "null";
    if constexpr (std::same_as<T, SceneObject>) {
      return WriteData(reference->Path());
    } else {
      return WriteData(reference->Object().Path());
    }
  }
};
