#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/ui_graphic.h"

/// A picture stretched over its rectangle and tinted by `color`. It blocks touches unless told not to.
class UiImage : public UiGraphic {
 public:
  static void Describe(Type<UiImage>& type);

  UiImage() : UiGraphic(true) {}

  /// With none, the rectangle is plain colour. `Sprite::FromTexture` makes one of any texture.
  std::shared_ptr<Sprite> sprite;
  /// Fits the picture into the middle of the rectangle without distorting it.
  bool keepAspect = false;
  /// The rims that do not stretch, in the sprite's pixels: left, bottom, right, top.
  Vec4 border{0};
  /// Canvas units for a pixel of the rims. They shrink further when the rectangle has no room for them.
  float borderScale = 1;

  void AddAppearances(std::vector<Appearance>& appearances) const override;

 private:
  void Draw(Overlay& overlay, const UiFrame& frame, Color tint) override;
  void AddSlices(const Rect& area, Vec2 pixels);

  Mesh mesh;
};
