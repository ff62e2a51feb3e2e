/*
 * Keeps the tree of scene objects consistent: who owns whom, what is active, where things stand
 * and how a path finds them. Each parent owns its children, so a move takes the owning pointer out
 * of the old parent and hands it to the new one, then works out activity again from there
 * downwards. Placement changes only mark cached world matrices as stale, and the next read
 * rebuilds them through the parents. Since `Parent()` hides the root that the raw `parent` still
 * shows, the two are not interchangeable.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/missing.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace {

/// Along an axis that is scaled to nothing every value is as good as another.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // A zero axis stays undivided, which keeps infinities out: (6, 5, 4) by scale (2, 0, 1) gives
    // (3, 5, 4).
    if (scale[axis] != 0) value[axis] /= scale[axis];
  }
  return value;
}

void CallAll(const std::vector<Component*>& receivers, std::string_view method, const Argument& argument) {
  bool answered = false;
  for (Component* receiver : receivers) {
    if (!receiver->Answers(method)) continue;
    receiver->Call(method, argument);
    answered = true;
  }
  // One note for the whole call, also when the list of receivers was empty.
  if (!answered) Missing::Note(std::string(method));
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) { ++count; }

SceneObject::~SceneObject() {
  if (!destroyed) --count;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  SceneObject& holder = newParent ? *newParent : Scene::Root();
  // `IsBelow` is true for the object itself too, so this refuses both self-parenting and cycles,
  // without an error.
  if (&holder == parent || destroyed || holder.destroyed || holder.IsBelow(*this)) return;

  // Must run before the object leaves its old parent, as the world getters read through it. A
  // world scale of 6 below a holder of scale 2 becomes a local 3.
  if (keep == Keep::WorldPlacement) {
    local = {holder.InverseTransformPoint(Position()), Inverse(holder.Rotation()) * Rotation(),
             Unscale(WorldScale(), holder.WorldScale())};
  }
  // Only the top object's level counts, so it is copied down before the link to that object is
  // cut.
  level = Top().level;
  holder.Adopt(LeaveParent());
  UpdateActivity();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> all;
  for (const auto& child : children) all.push_back(child.get());
  return all;
}

// Breadth first, with the vector as the queue, so a shallower match wins. For "Arm/Hand", an "Arm"
// with no "Hand" at any depth below it is passed over and the search goes on to the next "Arm".
SceneObject* SceneObject::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  std::vector<SceneObject*> queue{this};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children) {
      queue.push_back(child.get());
      if (child->name != path.substr(0, slash)) continue;
      if (slash == std::string_view::npos) return child.get();
      if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
    }
  }
  return nullptr;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetActive(bool value) {
  activeSelf = value;
  UpdateActivity();
}

void SceneObject::KeepAcrossLoads() { Top().level = Scene::kNoLevel; }

void SceneObject::Destroy() {
  // The flag hands the object to the scene once, however often this is called.
  if (!std::exchange(doomed, true)) Scene::Doom(this);
}

void SceneObject::DestroyNow() { Scene::DestroyNow({this}); }

const Mat4& SceneObject::WorldMatrix() const {
  if (moved) {
    world = Parent() ? parent->WorldMatrix() * local.Matrix() : local.Matrix();
    moved = false;
  }
  return world;
}

Quat SceneObject::Rotation() const { return Parent() ? parent->Rotation() * local.rotation : local.rotation; }

Vec3 SceneObject::WorldScale() const { return Parent() ? parent->WorldScale() * local.scale : local.scale; }

void SceneObject::SetRotation(Quat value) {
  SetLocalRotation(Parent() ? glm::normalize(Inverse(parent->Rotation()) * value) : value);
}

void SceneObject::RotateLocally(Vec3 axis, float degrees) {
  // Normalizing stops rounding errors from piling up over many small turns.
  SetLocalRotation(glm::normalize(local.rotation * AngleAxis(degrees, axis)));
}

Vec3 SceneObject::TransformPoint(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }

// Undoes the outermost parent first, and at each level position, then rotation, then scale. Below
// an unturned parent at x = 10 with scale 2, world x = 14 becomes 2.
Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
  if (Parent()) point = parent->InverseTransformPoint(point);
  return Unscale(Rotate(Inverse(local.rotation), point - local.position), local.scale);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component& attached = *components.emplace_back(std::move(component));
  // Object and type are set before `UpdateState`, because `Awake` can run inside it.
  attached.object = this;
  attached.type = &type;
  attached.UpdateState();
  return attached;
}

// The receivers are gathered before the first call, so a method that adds components does not
// disturb the loop.
void SceneObject::Send(std::string_view method, const Argument& argument) {
  CallAll(GetAll<Component>(), method, argument);
}

void SceneObject::Broadcast(std::string_view method, const Argument& argument) {
  CallAll(GetAllInChildren<Component>(), method, argument);
}

void SceneObject::SendUpwards(std::string_view method, const Argument& argument) {
  std::vector<Component*> receivers;
  for (const SceneObject* object = this; object; object = object->Parent()) object->Collect(receivers);
  CallAll(receivers, method, argument);
}

bool SceneObject::Answers(std::string_view method) const {
  return std::ranges::any_of(components, [&](const auto& component) { return component->Answers(method); });
}

void SceneObject::MarkMoved() {
  moved = true;
  for (const auto& child : children) {
    // Below a stale object everything is stale already, so that branch can be skipped.
    if (!child->moved) child->MarkMoved();
  }
}

SceneObject& SceneObject::Top() { return Parent() ? parent->Top() : *this; }

// Leaves activity untouched; `SetParent` updates it afterwards.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  child->MarkMoved();
  children.push_back(std::move(child));
}

// Needs a parent, so it must not be called on a root. The result is the only owner: dropping it
// deletes the object.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  auto& siblings = parent->children;
  // From the back: the objects that come and go are the young ones.
  const auto place =
      std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*place);
  // A reverse iterator's base lies one element further on, hence the step: for the last of three
  // children this erases index 2.
  siblings.erase(std::next(place).base());
  parent = nullptr;
  return self;
}

void SceneObject::UpdateActivity() {
  // The whole tree changes before any callback runs, so that each sees a settled scene.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->UpdateState();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool now = activeSelf && parent && parent->active;
  // Activity below depends on this value alone, so if it is unchanged the subtree needs no visit.
  if (std::exchange(active, now) == now) return;
  Collect(affected);
  for (const auto& child : children) child->SpreadActivity(affected);
}

SceneObject& ResolveReference(const Data& reference) {
  const auto whole = reference.As<std::string>();
  std::string_view path = whole;
  auto* scope = static_cast<SceneObject*>(reference.Origin());
  if (!scope) throw ContentError("the reference \"{}\" stands outside any object", whole);
  if (path == ".") return *scope;
  // On a top object ".." falls through to the search by name.
  if (path == ".." && scope->Parent()) return *scope->Parent();

  for (SceneObject* object = scope; object; object = object->Parent()) {
    if (SceneObject* found = object->Find(path)) return *found;
  }
  // `Parent()` stops short of the hidden root, so other top objects are found only by this last
  // search.
  if (SceneObject* found = Scene::RootOf(*scope).Find(path)) return *found;
  throw ContentError("there is no object \"{}\"", whole);
}
