#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// All objects of the loaded levels, and those kept across loads.
class Scene {
 public:
  /// An empty, active object. Below a parent it takes the parent's layer; at the top it belongs to the
  /// active level, the one that `Levels::ActiveName` names.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  /// A component on an object of its own that outlives levels, for services made on first use.
  template <class T>
  static T& CreateLasting(std::string name) {
    SceneObject& object = Create(std::move(name));
    object.KeepAcrossLoads();
    return object.Add<T>();
  }

  /// These walk the whole scene, so keep what they give. Components are found on active objects only, unless
  /// the search is for all.
  template <class T>
  static T* Find() {
    return Root().GetInChildren<T>();
  }
  template <class T>
  static std::vector<T*> FindAll(Search search = Search::Active) {
    return Root().GetAllInChildren<T>(search);
  }
  static SceneObject* FindWithTag(std::string_view tag);
  static SceneObject* FindObject(std::string_view path) { return Root().Find(path); }

  // For the frame loop

  static void NotifyPause(bool paused);
  static void NotifyQuit();
  /// Carries out the frame's `Destroy` calls and frees what was destroyed.
  static void FinishFrame();
  static void Clear();

 private:
  friend class Component;
  friend class LevelBuilder;
  friend class Levels;
  friend class SceneObject;
  friend SceneObject& ResolveReference(const Data& reference);

  static constexpr int kNoLevel = -1;

  static SceneObject& Root();
  /// The hidden root above `object`: the scene's, or that of a level still being built.
  static SceneObject& RootOf(SceneObject& object) { return *object.Top().parent; }

  /// Moves the objects built below `stage` into the scene and wakes them together.
  static void Admit(SceneObject& stage, SceneObject* parent, int level);
  static void DestroyLevels(const std::function<bool(int level)>& chosen);

  static void Doom(SceneObject* object);
  static void Doom(Component* component);
  static void DestroyNow(const std::vector<SceneObject*>& objects);
  static void DestroyNow(Component& component);

  static inline int activeLevel = 0;
};
