#pragma once

#include "engine/scene/component.h"

class Camera;

/// Keeps the `Camera` on its object orthographic, with one unit to the pixel.
class SpriteCamera : public Component {
 public:
  static void Describe(Type<SpriteCamera>& type) { type.Check(&SpriteCamera::CheckCamera); }

 private:
  void Awake() override { LateUpdate(); }
  void LateUpdate() override;
  void CheckCamera() const;
};

/// Works out the scale at which a font's pixels are those of the `Camera` on its object, which must look
/// along the world's z.
class PixelPerfectHelper : public Component {
 public:
  static void Describe(Type<PixelPerfectHelper>& type);

  float ScaleAt(float worldZ) const;

  /// That of the fonts.
  float pixelsPerUnit = 96;

 private:
  void CheckCamera() const;
};

/// Half the height, in units, of what a camera sees at a world z.
float HalfHeightSeen(const Camera& camera, float worldZ);
