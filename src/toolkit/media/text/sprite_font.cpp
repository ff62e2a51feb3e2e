/*
 * Reads a font's description and turns its pixel measures into units and texture coordinates, so
 * that laying out text needs only a scale. Unknown keys are refused at both levels.
 */
#include "toolkit/media/text/sprite_font.h"

#include "engine/io/resources.h"
#include "toolkit/media/text/code_points.h"

namespace {

SpriteFont::Glyph ReadGlyph(const Data& data, Vec2 textureSize, float pixelsPerUnit) {
  data.AllowOnly({"rect", "offset", "advance", "flipped"});
  const Rect rect = data.Get("rect", Rect{});
  const Vec2 offset = data.Get("offset", Vec2(0));
  const bool flipped = data.Get("flipped", false);
  // A flipped glyph lies on its side in the texture, so its drawn width is the rect's height.
  const Vec2 size = flipped ? Vec2(rect.height, rect.width) : rect.Size();
  // With 96 pixels to the unit, a rect of 70 by 72 and an offset of (-2, 24), the top is (24 + 72)
  // / 96 = 1 and the bottom 0.25.
  return {.p0 = (offset + Vec2(0, size.y)) / pixelsPerUnit,
          .p1 = (offset + Vec2(size.x, 0)) / pixelsPerUnit,
          .uv0 = Vec2(rect.x, rect.y + rect.height) / textureSize,
          .uv1 = Vec2(rect.x + rect.width, rect.y) / textureSize,
          .flipped = flipped,
          .advance = data.Get<float>("advance") / pixelsPerUnit};
}

}  // namespace

std::shared_ptr<SpriteFont> SpriteFont::Load(std::string_view name) {
  const auto file = Resources::ReadData(fmt::format("{}.font.json", name));
  return file ? Read(file->Root()) : nullptr;
}

std::shared_ptr<SpriteFont> SpriteFont::Read(const Data& data) {
  data.AllowOnly({"texture", "pixelsPerUnit", "lineHeight", "version", "glyphs"});
  auto font = std::make_shared<SpriteFont>();
  const auto texture = data.Get("texture", Texture::White());
  // A missing key gives the white texture, so only a null one ends here.
  if (!texture) throw ContentError("a font's texture cannot be null");
  font->material->SetMainTexture(texture);
  font->version = data.Get("version", font->version);
  // This must be read before the line height and the glyphs, which are divided by it.
  font->pixelsPerUnit = data.Get("pixelsPerUnit", font->pixelsPerUnit);
  font->lineHeight = data.Get<float>("lineHeight") / font->pixelsPerUnit;
  for (const auto& [key, glyph] : data["glyphs"].Members()) {
    const std::u32string code = CodePoints(key);
    // An empty key is refused as well as a longer one.
    if (code.size() != 1) throw ContentError("\"{}\" is not one character", key);
    font->glyphs[code[0]] =
        Within(key, [&, &glyph = glyph] { return ReadGlyph(glyph, texture->Size(), font->pixelsPerUnit); });
  }
  return font;
}
