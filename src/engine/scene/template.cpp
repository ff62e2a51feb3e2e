/*
 * Loads templates and copies them in a fixed order: build, place, admit. Admission wakes the
 * objects, so placement has to come before it.
 */
#include "engine/scene/template.h"

#include "engine/scene/level_builder.h"

std::shared_ptr<Template> Template::Load(std::string_view name) {
  auto file = Resources::ReadData(std::string(name).append(kExtension));
  return file ? std::make_shared<Template>(std::string(name), std::move(*file)) : nullptr;
}

SceneObject& Template::Instantiate(const Placement& placement) const {
  LevelBuilder builder(*this);
  builder.Build();

  SceneObject& copy = *builder.Objects().front();
  const SceneObject* parent = placement.parent;
  // The copy is not below `parent` until `Admit`, so world values are converted to the parent's
  // space by hand.
  if (const auto& position = placement.position) {
    copy.SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
  }
  if (const auto& rotation = placement.rotation) {
    copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * *rotation : *rotation);
  }
  builder.Admit(placement.parent);
  return copy;
}
