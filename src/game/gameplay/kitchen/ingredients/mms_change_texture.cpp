/*
 * Picks one sample at random as the piece awakes and puts its texture on both renderers, so that
 * they match.
 */
#include "game/gameplay/kitchen/ingredients/mms_change_texture.h"

#include "engine/render/renderer.h"
#include "toolkit/interaction/maths/math_utils.h"

void MMsChangeTexture::Describe(Type<MMsChangeTexture>& type) {
  type.Field("normalRenderer", &MMsChangeTexture::normalRenderer)
      .Field("blendRenderer", &MMsChangeTexture::blendRenderer)
      .Field("texturesContainer", &MMsChangeTexture::texturesContainer);
}

void MMsChangeTexture::Awake() {
  const std::vector<SceneObject*> samples = texturesContainer->Children();
  // Without samples the renderers keep their own textures.
  if (samples.empty()) return;
  const SceneObject& sample = *samples[MathUtils::BetterRandomInt(0, static_cast<int>(samples.size()) - 1)];
  for (const auto& renderer : {normalRenderer, blendRenderer}) {
    // Set on the renderer's own material, so that other pieces keep their colouring.
    renderer->OwnMaterial().SetMainTexture(sample.Get<Renderer>()->SharedMaterial()->MainTexture());
  }
}
