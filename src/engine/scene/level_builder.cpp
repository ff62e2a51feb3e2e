/*
 * Turns parsed level or template data into objects under a private stage, one step at a time.
 * Creating an object only queues the values of its components, so a field that refers to an object
 * built later still finds it. Step empties the queues in turn: models, entries, fields, and last
 * the checks. Admit hands the stage's objects to the scene and belongs after Step has returned
 * false.
 */
#include "engine/scene/level_builder.h"

#include <algorithm>

#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace {

constexpr int kDeepestTemplate = 16;

/// Like `Within`, but spells the place out only when something goes wrong.
template <class Work>
void WithinComponent(std::string_view file, const Component& component, Work&& work) {
  try {
    work();
  } catch (const ContentError& error) {
    throw ContentError("{}: {}: {}: {}", file, component.Object().Path(), component.Description().name,
                       error.what());
  }
}

void SetField(Component& component, std::string_view name, const Data& value) {
  // Taken before the type's own fields, so a field named "enabled" would not be reached.
  if (name == "enabled") return component.SetEnabled(value.As<bool>());
  const TypeInfo::Field* field = component.Description().FindField(name);
  // A field without a reader counts as unknown and is left out of the message's list too.
  if (field && field->read) return field->read(component, value);

  std::string known = "enabled";
  for (const TypeInfo::Field& other : component.Description().fields) {
    if (other.read) known.append(", ").append(other.name);
  }
  throw ContentError("no such field; there are {}", known);
}

// Goes down only through children that still share the object's former layer. When an object moves
// from layer 0 to 3, a child on 0 follows, while a child on 2 stays, and so does all that is below
// it.
void MoveToLayer(SceneObject& object, Layer layer) {
  const Layer inherited = std::exchange(object.layer, layer);
  for (SceneObject* child : object.Children()) {
    if (child->layer == inherited) MoveToLayer(*child, layer);
  }
}

// A missing key falls back to the object's present value, so over a template or a found object an
// entry changes only what it names.
void ApplyProperties(const Data& entry, SceneObject& object) {
  object.name = entry.Get("name", object.name);
  object.tag = entry.Get("tag", object.tag);
  object.SetActive(entry.Get("active", object.IsActiveSelf()));
  object.SetLocal({entry.Get("position", object.LocalPosition()),
                   entry.Get("rotation", object.LocalRotation()), entry.Get("scale", object.LocalScale())});
  if (entry.Has("layer")) MoveToLayer(object, entry.Get<Layer>("layer"));
}

}  // namespace

LevelBuilder::LevelBuilder(std::string levelName, DataFile level) {
  // Taken before the file moves into `files` and used after, so a Data has to stay valid when its
  // DataFile is moved.
  const Data root = level.Root();
  Within(Hold(std::move(levelName), std::move(level)), [&] {
    root.AllowOnly({"objects"});
    entries = root["objects"].Items();
    for (const Data& entry : entries) ListModels(entry, 0);
    if (readModelAhead) std::ranges::for_each(models, readModelAhead);
  });
}

LevelBuilder::LevelBuilder(const Template& source) : entries{source.File().Root()} {
  Hold(source.Name(), source.File());
}

// Each counter goes up before its work runs, so a step that throws is not repeated by the next
// call. With 2 models, 3 entries and 4 queued fields the tenth call runs the checks, and that same
// call returns false.
bool LevelBuilder::Step() {
  const std::string_view mainFile = files.front().first;
  if (modelsDone < models.size()) {
    Within(mainFile, [&] { preloadModel(models[modelsDone++]); });
  } else if (entriesDone < entries.size()) {
    // One step makes a top entry together with its templates and children, and adds to `fields` as
    // it goes.
    Within(mainFile, [&] { Create(entries[entriesDone++], stage, mainFile, 0); });
  } else if (fieldsDone < fields.size()) {
    const Fields& next = fields[fieldsDone++];
    WithinComponent(next.file, *next.component, [&] {
      for (const auto& member : next.data.Members()) {
        Within(member.first, [&] { SetField(*next.component, member.first, member.second); });
      }
    });
  } else if (!std::exchange(checked, true)) {
    RunChecks();
  }
  return !checked;
}

void LevelBuilder::Build() {
  while (Step()) {
  }
}

float LevelBuilder::Progress() const {
  // Each half adds up to 0.5. `fields` grows only while entries are made, when fieldsDone is still
  // 0, so its growth cannot lower the sum. With 3 of 4 models and entries done it is 0.375; with
  // all 4 and 1 of 4 fields, 0.625.
  const auto half = [](std::size_t done, std::size_t all) { return all == 0 ? 0 : 0.5F * done / all; };
  return checked ? 1
                 : half(modelsDone + entriesDone, models.size() + entries.size()) +
                       half(fieldsDone, fields.size());
}

void LevelBuilder::Admit(SceneObject* parent, std::optional<int> level) {
  Scene::Admit(stage, parent, level.value_or(Scene::activeLevel));
}

std::string_view LevelBuilder::Hold(std::string name, DataFile file) {
  // A deque leaves its elements where they are when it grows at the end, so the returned view
  // holds as long as the builder. In a vector, growth could move a short name and leave the views
  // in `fields` dangling.
  return files.emplace_back(std::move(name), std::move(file)).first;
}

/// What is absent or endless is left for the building to report, which can say where it is.
void LevelBuilder::ListModels(const Data& entry, int depth) {
  if (entry.Has("model")) models.push_back(entry.Get<std::string>("model"));
  if (entry.Has("template") && depth < kDeepestTemplate) {
    const auto source = Resources::Load<Template>(entry.Get<std::string>("template"));
    if (source) ListModels(source->File().Root(), depth + 1);
  }
  // Children keep the depth, as only templates can nest without end.
  for (const Data& child : entry["children"].Items()) ListModels(child, depth);
}

void LevelBuilder::Create(const Data& entry, SceneObject& parent, std::string_view file, int depth) {
  if (!entry.Has("find")) return Apply(entry, Scene::Create("", &parent), file, depth);

  const auto path = entry.Get<std::string>("find");
  // Finds only what is below the parent by now: earlier siblings, and whatever the parent's
  // template or model brought.
  SceneObject* existing = parent.Find(path);
  if (!existing) throw ContentError("there is no object \"{}\" to find", path);
  Apply(entry, *existing, file, depth);
}

// The order makes the entry's own keys win: the template fills the object first, then properties
// and components override it. Children come last, so that "find" can reach what the template and
// the model made.
void LevelBuilder::Apply(const Data& entry, SceneObject& object, std::string_view file, int depth) {
  Within(entry.Get("name", entry.Get("template", object.name)), [&] {
    entry.AllowOnly({"name", "find", "template", "model", "position", "rotation", "scale", "layer", "tag",
                     "active", "components", "children"});
    if (entry.Has("template")) ApplyTemplate(entry.Get<std::string>("template"), object, depth + 1);
    if (entry.Has("model")) placeModel(object, entry.Get<std::string>("model"));
    // A layer set here reaches the objects of the template and model, which exist by now; children
    // made below take it over in Scene::Create.
    ApplyProperties(entry, object);
    for (const auto& [typeName, data] : entry["components"].Members())
      AddComponents(typeName, data, object, file);
    for (const Data& child : entry["children"].Items()) Create(child, object, file, depth);
  });
}

void LevelBuilder::ApplyTemplate(const std::string& name, SceneObject& object, int depth) {
  // A top entry has depth 0 and its template 1, so the seventeenth template within another is
  // refused.
  if (depth > kDeepestTemplate) throw ContentError("the template \"{}\" holds itself", name);
  const auto source = Resources::Require<Template>(name);
  Within(name, [&] { Apply(source->File().Root(), object, Hold(name, source->File()), depth); });
}

void LevelBuilder::AddComponents(std::string_view typeName, const Data& data, SceneObject& object,
                                 std::string_view file) {
  const ComponentTypes::Entry* entry = ComponentTypes::Find(typeName);
  if (!entry) throw ContentError("there is no component type \"{}\"; is it registered?", typeName);

  std::vector<Component*> existing = object.GetAll<Component>();
  // Compares descriptions, so a component of a subclass does not count as one of this type.
  std::erase_if(existing, [&](const Component* other) { return &other->Description() != entry->type; });
  // Values are matched by position. If a template gave the object two of this type and the entry
  // lists three, the first two are overridden and the third is attached. An empty list changes
  // nothing.
  for (std::size_t i = 0; const Data& values : data.IsArray() ? data.Items() : std::vector{data}) {
    Component& component =
        i < existing.size() ? *existing[i++] : object.Attach(entry->create(), *entry->type);
    fields.push_back({values.From(&object), &component, file});
  }
}

void LevelBuilder::RunChecks() const {
  for (const Component* component : stage.GetAllInChildren<Component>(Search::All)) {
    // Names the main file even for a component that came from a template.
    WithinComponent(files.front().first, *component, [&] {
      for (const auto& check : component->Description().checks) check(*component);
    });
  }
}
