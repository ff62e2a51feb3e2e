#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

/// Shades its object's four-vertex mesh from white at the horizon to a colour at the top.
class SkyQuad : public Component {
 public:
  static void Describe(Type<SkyQuad>& type);

  Color CurrentColor() const { return currentColor; }
  void SetCurrentColor(Color color);
  /// Paints the mesh with the current colour.
  void SetColor();

 private:
  void Awake() override { SetColor(); }
  void CheckMesh() const;

  Color currentColor = kWhite;
  float minBrightness = 0;  // darker colours are shown this bright: chocolate makes a sunset, not a storm
};
