#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Gives a piece of candy one of several colourings, by chance.
class MMsChangeTexture : public Component {
 public:
  static void Describe(Type<MMsChangeTexture>& type);

 private:
  void Awake() override;

  Ref<Renderer> normalRenderer;
  Ref<Renderer> blendRenderer;
  Ref<SceneObject> texturesContainer;  // each child's renderer offers its main texture
};
