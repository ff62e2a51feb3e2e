#pragma once

#include <memory>

#include "game/gameplay/kitchen/ingredients/ingredient_holder.h"
#include "game/shell/save/save_data.h"

class Template;

/// A bowl of one add-on. The level gives it the `type` by which it finds its saved record. A type
/// that has no template takes no touches.
class AddOnStuffBox : public IngredientHolder {
 public:
  static void Describe(Type<AddOnStuffBox>& type);

  const AddOnStuffData& Data() const { return data; }
  void SetData(const AddOnStuffData& value);

  void InstantiateNewTaste(int fingerId) override;

 private:
  void RefreshContainer();
  std::shared_ptr<Template> GetTemplateByType() const;

  AddOnStuffData data;
  Ref<SceneObject> addOnStuffPosition;
  std::shared_ptr<Template> addOnStuffTemplate;
};
