#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Template;

/// Makes the objects of a level or template, out of the scene and asleep: first every object, then
/// every field, then the components' own checks. A fault is a `ContentError` that names the file, the
/// object and the field.
///
/// A level is {"objects": [entry, ...]} and a template is one entry. Every key of an entry is optional:
///
///   "name", "tag", "active"
///   "template"    the entry starts as a copy of this template; the other keys override it
///   "model"       the model's nodes become objects below this one
///   "position", "rotation", "scale"    relative to the parent
///   "layer"       also for the objects below that have none of their own
///   "components"  {"Type": {"field": value}}; a list of such objects makes several of one type.
///                 One that the object already has is overridden field by field.
///   "children"    entries; one with "find": "path" changes an object that is already below this one
class LevelBuilder {
 public:
  /// How an entry's "model" is built. Drawing installs it.
  static inline std::function<void(SceneObject& object, std::string_view model)> placeModel;
  /// Reads a model ahead of its placing, so that an entry with many is not one long step.
  static inline std::function<void(std::string_view model)> preloadModel;
  /// Begins reading a model that a later step preloads, for a level's models to be read side by side.
  static inline std::function<void(std::string_view model)> readModelAhead;

  LevelBuilder(std::string levelName, DataFile level);
  explicit LevelBuilder(const Template& source);
  LevelBuilder(const LevelBuilder&) = delete;
  LevelBuilder& operator=(const LevelBuilder&) = delete;

  /// Does one small piece of the work; false when none is left.
  bool Step();
  void Build();
  /// From 0 to 1; it never falls.
  float Progress() const;

  /// The top objects built so far.
  std::vector<SceneObject*> Objects() const { return stage.Children(); }

  /// Puts the finished objects into the scene and wakes them: below `parent`, or else at the top as
  /// part of `level`, by default the active one.
  void Admit(SceneObject* parent, std::optional<int> level = std::nullopt);

 private:
  struct Fields {
    Data data;
    Component* component;
    std::string_view file;
  };

  std::string_view Hold(std::string name, DataFile file);
  void ListModels(const Data& entry, int depth);
  // `depth` counts the templates that hold the entry, so that one that holds itself is caught.
  void Create(const Data& entry, SceneObject& parent, std::string_view file, int depth);
  void Apply(const Data& entry, SceneObject& object, std::string_view file, int depth);
  void ApplyTemplate(const std::string& name, SceneObject& object, int depth);
  void AddComponents(std::string_view typeName, const Data& data, SceneObject& object, std::string_view file);
  void RunChecks() const;

  SceneObject stage{""};
  std::deque<std::pair<std::string, DataFile>> files;  // own the data and names that are viewed below
  std::vector<std::string> models;                     // a level's only
  std::vector<Data> entries;
  std::vector<Fields> fields;
  std::size_t modelsDone = 0;
  std::size_t entriesDone = 0;
  std::size_t fieldsDone = 0;
  bool checked = false;
};
