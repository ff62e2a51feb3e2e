/*
 * Builds the quads of a picture anew at each draw and hands them to the overlay with the sprite's
 * atlas, the tint and the frame's matrix. A sprite is cut into up to nine slices so that its rims
 * keep their shape, while an image without one is a single plain quad.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>
#include <array>

#include "engine/io/resources.h"
#include "engine/render/overlay.h"

namespace {

Rect Spanning(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

// The smaller ratio decides: a 50 x 50 shape in a 200 x 100 room grows by 2, not 4, and lies
// centred as 100 x 100.
Rect FitInto(const Rect& room, Vec2 shape) {
  const Vec2 half = shape * std::min(room.width / shape.x, room.height / shape.y) / 2.F;
  return Spanning(room.Center() - half, room.Center() + half);
}

/// The four lines each way that cut `area` into nine.
std::array<Vec2, 4> Cuts(const Rect& area, Vec4 rims, Vec2 scale) {
  return {area.Min(), area.Min() + Vec2(rims[0], rims[1]) * scale,
          area.Max() - Vec2(rims[2], rims[3]) * scale, area.Max()};
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
  type.Base<UiGraphic>()
      .Field("sprite", &UiImage::sprite)
      .Field("keepAspect", &UiImage::keepAspect)
      .Field("border", &UiImage::border)
      .Field("borderScale", &UiImage::borderScale);
}

void UiImage::AddAppearances(std::vector<Appearance>& appearances) const {
  if (!sprite || sprite->Atlas()) appearances.push_back({.texture = sprite ? sprite->Atlas() : nullptr});
}

void UiImage::Draw(Overlay& overlay, const UiFrame& frame, Color tint) {
  // A sprite whose atlas is not there draws nothing, rather than falling through to a plain
  // rectangle.
  if (sprite && !sprite->Atlas()) return;
  mesh.Clear();
  if (sprite) {
    const Vec2 pixels = sprite->Area().Size() * sprite->Collection()->pixelsPerUnit;
    AddSlices(keepAspect ? FitInto(frame.rect, pixels) : frame.rect, pixels);
  } else {
    mesh.AddQuad(frame.rect, {0, 0, 1, 1});
  }
  overlay.DrawMesh(mesh, sprite ? sprite->Atlas() : nullptr, tint, frame.toScreen);
}

void UiImage::AddSlices(const Rect& area, Vec2 pixels) {
  // Both ways alike, so that round corners stay round.
  const Vec2 room = area.Size() / glm::max(Vec2(border[0] + border[2], border[1] + border[3]), 1e-6F);
  // If the rims add up to 40 pixels across and the area is 30 wide, the scale is at most 0.75. The
  // outer columns then meet and the middle one has no width. Where both rims are 0, the tiny
  // divisor makes the ratio huge, so it sets no limit.
  const auto places = Cuts(area, border, Vec2(std::min({borderScale, room.x, room.y})));
  // The same cuts in texture coordinates: dividing by `pixels` turns a rim in sprite pixels into
  // its share of the sprite's area in the atlas.
  const auto uvs = Cuts(sprite->Uv(), border, sprite->Uv().Size() / pixels);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& cuts) {
        return Spanning({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
      };
      if (const Rect slice = cell(places); slice.width > 0 && slice.height > 0)
        mesh.AddQuad(slice, cell(uvs));
    }
  }
}
