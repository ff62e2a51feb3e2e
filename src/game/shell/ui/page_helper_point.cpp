/*
 * Draws one page dot with the material of its paginater type and lights it through that material's
 * "_Blend" value.
 */
#include "game/shell/ui/page_helper_point.h"

#include "engine/io/resources.h"
#include "engine/render/renderer.h"

void PageHelperPoint::Describe(Type<PageHelperPoint>& type) {
  type.Field("shopMaterial", &PageHelperPoint::shopMaterial)
      .Field("kitchenMaterial", &PageHelperPoint::kitchenMaterial);
}

void PageHelperPoint::Initlalize(PaginaterType type) {
  renderer = GetInChildren<Renderer>();
  // The renderer has to be found first, as SetType and SetBlend both go through it.
  SetType(type);
  SetBlend(0);
}

void PageHelperPoint::SetType(PaginaterType type) {
  renderer->SetMaterial(type == PaginaterType::Shop ? shopMaterial : kitchenMaterial);
}

void PageHelperPoint::SetBlend(float blend) { renderer->OwnMaterial().SetFloat("_Blend", blend); }
