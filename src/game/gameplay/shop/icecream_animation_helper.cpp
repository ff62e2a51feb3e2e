/*
 * Shows a tub's contents by dressing all its models in one taste and switching on the single model
 * that matches the number of balls left.
 */
#include "game/gameplay/shop/icecream_animation_helper.h"

#include "engine/render/renderer.h"
#include "game/gameplay/icecream/icecream_texture_helper.h"

void IcecreamAnimationHelper::Describe(Type<IcecreamAnimationHelper>& type) {
  type.Field("models", &IcecreamAnimationHelper::models);
}

void IcecreamAnimationHelper::SetTaste(const IcecreamContainerData& data) {
  for (const SceneObject* model : models) SetTextureForRenderer(*model->Get<Renderer>(), data);
}

void IcecreamAnimationHelper::SetTextureForRenderer(Renderer& tasteRenderer,
                                                    const IcecreamContainerData& data) {
  IcecreamTextureHelper::DressTub(tasteRenderer, data);
}

void IcecreamAnimationHelper::SetAmount(int amount) {
  // The counter starts at 1, so an amount of 2 activates the second model and turns the others
  // off, while 0 matches none and hides them all.
  for (int balls = 1; SceneObject * model : models) model->SetActive(balls++ == amount);
}
