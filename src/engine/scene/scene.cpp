/*
 * Creates, admits and destroys the objects below one hidden root. Doom only queues a thing for
 * FinishFrame, while DestroyNow runs its callbacks and detaches it at once. Either way the memory
 * goes to `remains`, which FinishFrame empties, so pointers held by running code last until then.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<Ref<SceneObject>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

// Destroyed things keep their memory until the frame ends, as their methods may still be running.
std::vector<std::unique_ptr<Tracked>> remains;

}  // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  SceneObject& holder = parent ? *parent : Root();
  auto created = std::make_unique<SceneObject>(std::move(name));
  SceneObject& object = *created;
  object.layer = holder.layer;
  // The active level, even when the parent belongs to another one.
  object.level = activeLevel;
  object.active = holder.active;
  holder.Adopt(std::move(created));
  return object;
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  Root().Visit(Search::Active, [&](SceneObject& object) {
    // The visit goes on after a match, so the test on `found` keeps the first.
    if (!found && object.tag == tag) found = &object;
  });
  return found;
}

void Scene::NotifyPause(bool paused) {
  for (Component* component : FindAll<Component>()) {
    // Tested at each turn, as an earlier callback may have stopped this component.
    if (component->running) component->OnApplicationPause(paused);
  }
}

void Scene::NotifyQuit() {
  for (Component* component : FindAll<Component>()) {
    if (component->running) component->OnApplicationQuit();
  }
}

void Scene::FinishFrame() {
  // Callbacks may doom more things, so this repeats until both queues are empty. Exchanging a
  // queue first lets them add to a new one while the old is walked.
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (Component* component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (SceneObject* object : std::exchange(doomedObjects, {})) {
      if (object) DestroyNow({object});
    }
  }
  // Taken out before clearing, so that a destructor that destroys something else adds to a fresh
  // list.
  std::exchange(remains, {}).clear();
}

void Scene::Clear() {
  // A destruction callback may make a service anew.
  while (!Root().children.empty()) DestroyNow(Root().Children());
  FinishFrame();
}

SceneObject& Scene::Root() {
  static SceneObject& root = []() -> SceneObject& {
    static SceneObject object("");
    object.active = true;
    --SceneObject::count;
    return object;
  }();
  return root;
}

void Scene::Admit(SceneObject& stage, SceneObject* parent, int level) {
  std::vector<Component*> affected;
  for (auto& owned : std::exchange(stage.children, {})) {
    SceneObject& object = *owned;
    object.level = level;
    (parent ? *parent : Root()).Adopt(std::move(owned));
    object.SpreadActivity(affected);
  }
  // Waits until all the objects are in place, so that a component that wakes can find the others.
  for (Component* component : affected) component->UpdateState();
}

void Scene::DestroyLevels(const std::function<bool(int level)>& chosen) {
  std::vector<SceneObject*> objects = Root().Children();
  // Only a top object's level decides, and what is below goes with it. Those marked kNoLevel stay.
  std::erase_if(objects,
                [&](const SceneObject* top) { return top->level == kNoLevel || !chosen(top->level); });
  DestroyNow(objects);
}

void Scene::Doom(SceneObject* object) { doomedObjects.emplace_back(object); }

void Scene::Doom(Component* component) { doomedComponents.emplace_back(component); }

void Scene::DestroyNow(const std::vector<SceneObject*>& objects) {
  // All callbacks come first, while the objects can still reach each other. They may add components.
  for (bool anyEnded = true; std::exchange(anyEnded, false);) {
    for (SceneObject* object : objects) {
      for (Component* component : object->GetAllInChildren<Component>(Search::All)) {
        anyEnded |= !component->ended;
        component->End();
      }
    }
  }
  for (auto top = objects.rbegin(); top != objects.rend(); ++top) {
    // A callback may have destroyed it already, or it went with a listed object above it.
    if ((*top)->destroyed) continue;
    (*top)->Visit(Search::All, [](SceneObject& object) {
      for (const auto& component : object.components) component->Retire();
      object.Retire();
      object.active = false;
      object.destroyed = true;
      --SceneObject::count;
    });
    remains.push_back((*top)->LeaveParent());
  }
}

void Scene::DestroyNow(Component& component) {
  component.End();
  component.Retire();
  auto& siblings = component.object->components;
  // Looked up after End, whose callback may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  remains.push_back(std::move(*place));
  siblings.erase(place);
}
