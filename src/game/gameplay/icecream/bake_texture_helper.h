#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class Camera;
class Texture;

/// Keeps what a camera sees as a tub's baked picture. "prefab/flavour_bake" is a camera set up for this.
class BakeTextureHelper : public Component {
 public:
  static void Describe(Type<BakeTextureHelper>& type);

  void BakeTexture(const std::string& textureName);
  /// `overrideCamera`, or else the camera on this object, or else the main one.
  Camera* GetCamera() const;
  /// Draws once, and copies the camera's target into a readable RGB texture. A camera without a target
  /// draws a picture of the baked size.
  static std::shared_ptr<Texture> RenderTextureImage(Camera& cam);

 private:
  Ref<Camera> overrideCamera;
};
