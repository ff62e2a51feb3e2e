/*
 * Turns a text into a texture at screen resolution and draws it as one quad. The style is worked
 * out in screen pixels from the frame, and texture and measured height are each kept with the
 * setting that produced them, to be remade only when that setting differs. Results are divided by
 * the canvas scale to return to canvas units.
 */
#include "engine/ui/ui_text.h"

#include "engine/render/overlay.h"

void UiText::Describe(Type<UiText>& type) {
  type.Base<UiGraphic>()
      .Field("text", &UiText::text)
      .Field("font", &UiText::font)
      .Field("bold", &UiText::bold)
      .Field("size", &UiText::size)
      .Field("minScale", &UiText::minScale)
      .Field("wrap", &UiText::wrap)
      .Field("lineSpacing", &UiText::lineSpacing)
      .Field("alignment", &UiText::alignment)
      .Field("verticalAlignment", &UiText::verticalAlignment)
      .Field("fitHeight", &UiText::fitHeight);
}

UiText::UiText() : UiGraphic(false) { PrepareText(); }

// Defined here because the header only declares `Texture`, and `unique_ptr` needs the whole type
// to delete it.
UiText::~UiText() = default;

float UiText::PreferredHeight() {
  const UiFrame frame = UiFrame::Of(Object());
  Setting wanted{text, StyleIn(frame)};
  // The height limit is taken off, so the answer does not depend on the rectangle's present
  // height.
  wanted.style.maxHeight = 0;
  if (wanted != measured) {
    measured = std::move(wanted);
    measuredHeight = text.empty() ? 0 : MeasureText(text, measured.style).y;
  }
  return measuredHeight / frame.canvasScale;
}

void UiText::AddAppearances(std::vector<Appearance>& appearances) const {
  // Its picture is made when it is first drawn, and neither of its sides is a power of two.
  appearances.push_back(
      {.texture = texture ? texture.get() : Texture::StandIn(PixelFormat::Alpha, {}, 3, 3).get()});
}

void UiText::Draw(Overlay& overlay, const UiFrame& frame, Color tint) {
  if (text.empty()) return;
  // `drawn` starts with an empty text, so the first text to get here differs from it and `texture`
  // is set before it is used.
  if (Setting wanted{text, StyleIn(frame)}; wanted != drawn) {
    drawn = std::move(wanted);
    texture = std::make_unique<Texture>(RasterizeText(text, drawn.style));
  }
  const Vec2 extent = texture->Size() / frame.canvasScale;
  const Vec2 corner = CornerFor(extent, frame);
  quad.Clear();
  quad.AddQuad({corner.x, corner.y, extent.x, extent.y}, {0, 0, 1, 1});

  // Starting on a whole pixel keeps the letters crisp.
  Mat4 toScreen = frame.toScreen;
  // The last column moves the result in screen pixels: a corner that lands at x = 10.3 is shifted
  // by -0.3.
  toScreen[3] += Vec4(glm::round(frame.ToScreen(corner)) - frame.ToScreen(corner), 0, 0);
  overlay.DrawMesh(quad, texture.get(), tint, toScreen);
}

TextStyle UiText::StyleIn(const UiFrame& frame) const {
  // At least one pixel, so a collapsed rectangle does not yield the 0 that `PreferredHeight` uses
  // to lift the limit.
  const Vec2 room = glm::max(glm::round(frame.rect.Size() * frame.canvasScale), 1.F);
  const float pixels = size * frame.canvasScale;
  return {.font = font,
          .size = pixels,
          .bold = bold,
          .alignment = alignment,
          .lineSpacing = lineSpacing,
          .maxWidth = room.x,
          .maxHeight = room.y,
          .wrap = wrap,
          .minSize = minScale < 1 ? pixels * minScale : 0};
}

Vec2 UiText::CornerFor(Vec2 extent, const UiFrame& frame) const {
  // Relies on the order of the enumerators. With 60 units to spare in height, `Top` adds 60 to the
  // lower edge, `Middle` 30 and `Bottom` 0.
  const Vec2 share(static_cast<float>(alignment) / 2, 1 - static_cast<float>(verticalAlignment) / 2);
  return frame.rect.Min() + (frame.rect.Size() - extent) * share;
}
