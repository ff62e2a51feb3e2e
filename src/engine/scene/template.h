#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/io/resources.h"

class SceneObject;

/// Where a copy of a template goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
  SceneObject* parent = nullptr;
  std::optional<Vec3> position;  // in the world
  std::optional<Quat> rotation;  // in the world
};

/// An asset from which objects are made: a ".template.json" file that holds one entry (see `LevelBuilder`).
class Template {
 public:
  static constexpr std::string_view kExtension = ".template.json";

  static std::shared_ptr<Template> Load(std::string_view name);

  Template(std::string name, DataFile file) : name(std::move(name)), file(std::move(file)) {}

  const std::string& Name() const { return name; }
  const DataFile& File() const { return file; }

  /// Makes a copy, whose inner references lead to its own parts. It is placed before it wakes, and it
  /// wakes within this call.
  SceneObject& Instantiate(const Placement& placement = {}) const;

 private:
  std::string name;
  DataFile file;
};
