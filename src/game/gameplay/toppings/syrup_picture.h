#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

class Camera;

/// Shows the drops of syrup run together. The syrup camera piles their soft sprites up in its target
/// texture; this lays that texture over the drops, for a shader to cut out and light.
///
/// It covers no more of the screen than the drops do, and with no drops the camera's object is inactive.
class SyrupPicture : public Renderer {
 public:
  static void Describe(Type<SyrupPicture>& type);

  SyrupPicture() : Renderer("material/default_sprite") {}

  Shape CurrentShape(Quat cameraRotation) override;

 private:
  void LateUpdate() override;

  /// The viewport box around the drops' centres.
  Bounds FindDrops() const;

  Ref<Camera> syrupCamera;  // stands about where the camera that draws this does
  float margin = 0.05F;     // around a drop's centre, as a part of the viewport
  float lift = 1;           // how far in front of the drops the picture lies
  Mesh quad;
};
