#pragma once

#include <memory>

#include "game/gameplay/kitchen/ingredients/ingredient_holder.h"
#include "game/shell/save/save_data.h"

class Renderer;
class Template;

/// A tub of one base taste. The level gives it the `tasteId` by which it finds its saved record.
class OriginalTasteContainer : public IngredientHolder {
 public:
  static void Describe(Type<OriginalTasteContainer>& type);

  const OriginalTasteData& Data() const { return data; }
  void SetData(const OriginalTasteData& value);

  void InstantiateNewTaste(int fingerId) override;

 private:
  void RefreshContainer();

  OriginalTasteData data;
  std::shared_ptr<Template> originalTasteTemplate;
  Ref<SceneObject> tastePosition;
  Ref<Renderer> tasteRenderer;  // takes the taste's colour as "_AddColor"
};
