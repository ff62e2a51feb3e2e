/*
 * Rasterises a text into a texture and shows it on a quad. CurrentShape compares the picture that
 * the fields now ask for with the one last made, and makes a new texture only when they differ, so
 * fields may be set freely between draws. Position and scale come from a matrix, and the quad
 * itself stays one unit square.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/transform.h"

namespace {

constexpr TextureOptions kOptions{.mipmaps = true};

}  // namespace

void TextMesh::Describe(Type<TextMesh>& type) {
  type.Base<Renderer>().Field("text", &TextMesh::text);
  type.Field("font", &TextMesh::font).Field("bold", &TextMesh::bold).Field("size", &TextMesh::size);
  type.Field("alignment", &TextMesh::alignment)
      .Field("pivot", &TextMesh::pivot)
      .Field("maxSize", &TextMesh::maxSize);
  type.Field("outline", &TextMesh::outline).Field("outlineColor", &TextMesh::outlineColor);
  type.Field("resolution", &TextMesh::resolution);
}

TextMesh::TextMesh() : Renderer("material/default_sprite") {
  PrepareText();
  quad.AddQuad({0, 0, 1, 1}, {0, 0, 1, 1});
}

Renderer::Shape TextMesh::CurrentShape(Quat) {
  if (text.empty() || size <= 0) return {};
  // The default picture has an empty text, so the first text to get here differs from it and
  // `texture` is set before it is read below.
  if (Picture wanted = WantedPicture(); wanted != picture) {
    picture = std::move(wanted);
    texture = std::make_unique<Texture>(picture.Rasterize(), kOptions);
  }
  // At size 0.5 and resolution 64, a texture of 96 by 48 pixels covers 0.75 by 0.375 units.
  const Vec2 extent = texture->Size() * size / resolution;
  const Transform placement{.position = Vec3(-pivot * extent, 0), .scale = Vec3(extent, 1)};
  // The letters' colour is in the texture, so that it leaves the outline's alone; only alpha fades both.
  return {&quad, Object().WorldMatrix() * placement.Matrix(), texture.get(), kWhite.WithAlpha(color.a)};
}

void TextMesh::AddAppearances(std::vector<Appearance>& appearances) const {
  // Its picture is made when it is first drawn, and neither of its sides is a power of two.
  Renderer::AddAppearances(
      appearances, texture ? texture.get() : Texture::StandIn(PixelFormat::Rgba, kOptions, 3, 3).get());
}

TextMesh::Picture TextMesh::WantedPicture() const {
  // Size 0.5 at resolution 64 gives 128 pixels a unit, so an outline of 0.02 becomes 2.56 pixels.
  // CurrentShape has already turned away a size of 0.
  const float pixelsPerUnit = resolution / size;
  const TextStyle style{.font = font,
                        .size = resolution,
                        .bold = bold,
                        .alignment = alignment,
                        .maxWidth = maxSize.x * pixelsPerUnit,
                        .maxHeight = maxSize.y * pixelsPerUnit,
                        .minSize = resolution / 4,
                        .outline = outline * pixelsPerUnit};
  // Alpha is left out of the fill, so fading the text does not make a new texture.
  return {text, style, Color32::From(color.WithAlpha(1)), Color32::From(outlineColor)};
}

Image TextMesh::Picture::Rasterize() const {
  TextStyle plain = style;
  plain.outline = 0;
  const Image letters = RasterizeText(text, plain);
  const Image whole = style.outline > 0 ? RasterizeText(text, style) : letters;
  const Color behind = (style.outline > 0 ? rim : fill).ToColor();
  // The outline widens the margin equally on both sides: letters 54 pixels high within a whole of
  // 60 start 3 pixels in.
  const int margin = (whole.Height() - letters.Height()) / 2;
  const Rect letterArea{float(margin), float(margin), float(letters.Width()), float(letters.Height())};

  Image image(whole.Width(), whole.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      // Outside the letters' smaller image there is no ink, and reading a pixel there would be out
      // of range.
      const float ink = letterArea.Contains(Vec2(x, y)) ? letters.Pixel(x - margin, y - margin).a / 255.F : 0;
      const Color mixed = Lerp(behind, fill.ToColor(), ink);
      // Ink picks the colour, from rim at 0 to fill at 1, while the whole image's coverage sets
      // the alpha.
      image.SetPixel(x, y, Color32::From(mixed.WithAlpha(mixed.a * whole.Pixel(x, y).a / 255)));
    }
  }
  return image;
}
