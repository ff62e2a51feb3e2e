/*
 * Dresses whatever renderers a level binds, a scoop, a tub's fill or both, in the flavour it
 * spells out. This happens once, at the start, and an absent renderer is skipped.
 */
#include "game/gameplay/icecream/flavour_sample.h"

#include "engine/render/renderer.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"

void FlavourSample::Describe(Type<FlavourSample>& type) {
  type.Field("flavour", &FlavourSample::flavour);
  type.Field("scoop", &FlavourSample::scoop).Field("tubFill", &FlavourSample::tubFill);
}

void FlavourSample::Start() {
  IcecreamTextureHelper();  // An example level has no step manager to load the textures.
  if (scoop) scoop->OwnMaterial().SetMainTexture(IcecreamTextureHelper::DrawBallTexture(flavour));
  if (tubFill) IcecreamTextureHelper::DressTub(*tubFill, flavour);
}
