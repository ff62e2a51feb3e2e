/*
 * Turns a saved taste record into a coloured, touchable tub, and makes new taste pieces from it.
 * `SetData` stores the record, then recolours the tub and switches its touch on. Pieces made
 * afterwards take their type from that record, so the data has to be set before the first piece is
 * made.
 */
#include "game/gameplay/kitchen/ingredients/original_taste_container.h"

#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"
#include "game/gameplay/kitchen/ingredients/original_taste.h"

void OriginalTasteContainer::Describe(Type<OriginalTasteContainer>& type) {
  type.Base<IngredientHolder>()
      .Field("data", &OriginalTasteContainer::data)
      .Field("originalTasteTemplate", &OriginalTasteContainer::originalTasteTemplate)
      .Field("tastePosition", &OriginalTasteContainer::tastePosition)
      .Field("tasteRenderer", &OriginalTasteContainer::tasteRenderer);
}

void OriginalTasteContainer::SetData(const OriginalTasteData& value) {
  data = value;
  RefreshContainer();
}

void OriginalTasteContainer::InstantiateNewTaste(int fingerId) {
  SceneObject& piece =
      originalTasteTemplate->Instantiate({&Object(), tastePosition->Position(), kNoRotation});
  // The template has to carry an `OriginalTaste`, because the result of `Get` is dereferenced at
  // once.
  OriginalTaste& taste = *piece.Get<OriginalTaste>();
  taste.SetTasteType(data.type);  // first, for a piece without a finger goes into the blender at once
  taste.Initialize(dragColliders, fingerId, soundName);
}

void OriginalTasteContainer::RefreshContainer() {
  tasteRenderer->OwnMaterial().SetColor("_AddColor", IcecreamTextureHelper::GetTasteColor(data.type));
  EnableTouch();
}
