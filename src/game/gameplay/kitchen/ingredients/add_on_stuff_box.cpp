/*
 * Turns a saved record into a bowl that can be touched. SetData loads the template and opens the
 * bowl for touches; the base then calls InstantiateNewTaste, which makes a piece and hands it the
 * finger, the drag surfaces and the sound.
 */
#include "game/gameplay/kitchen/ingredients/add_on_stuff_box.h"

#include "engine/scene/template.h"
#include "game/gameplay/kitchen/ingredients/add_on_stuff.h"

void AddOnStuffBox::Describe(Type<AddOnStuffBox>& type) {
  type.Base<IngredientHolder>()
      .Field("data", &AddOnStuffBox::data)
      .Field("addOnStuffPosition", &AddOnStuffBox::addOnStuffPosition);
}

void AddOnStuffBox::SetData(const AddOnStuffData& value) {
  data = value;
  RefreshContainer();
}

void AddOnStuffBox::InstantiateNewTaste(int fingerId) {
  if (!addOnStuffTemplate) return;
  SceneObject& piece = addOnStuffTemplate->Instantiate(
      {&Object(), addOnStuffPosition->Position(), addOnStuffPosition->Rotation()});
  piece.Get<AddOnStuff>()->Initialize(dragColliders, fingerId, soundName);
}

void AddOnStuffBox::RefreshContainer() {
  // Loaded first, so that a touch finds the template in place.
  addOnStuffTemplate = GetTemplateByType();
  EnableTouch();
}

std::shared_ptr<Template> AddOnStuffBox::GetTemplateByType() const {
  // The enumerator's name is part of the path, so the two must be renamed together.
  return Resources::Load<Template>(fmt::format("prefab/addonstuff/{}", EnumName(data.type)));
}
