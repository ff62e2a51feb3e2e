#include "engine/render/text_rasterizer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

namespace {

template <auto Free>
struct Deleter {
  void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Deleter<Free>>;

/// Made on first use, as finding the fonts takes time (see `PrepareText`).
PangoContext* Context() {
  static PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, false);
    return made;
  }();
  return context;
}

PangoAlignment ToPango(TextAlignment alignment) {
  if (alignment == TextAlignment::Left) return PANGO_ALIGN_LEFT;
  return alignment == TextAlignment::Center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT;
}

/// One pixel more than a power of two, or one less at the largest side.
int Uneven(int side) {
  if (!std::has_single_bit(unsigned(side))) return side;
  return side < Image::kMaxSide ? side + 1 : side - 1;
}

/// A text broken into lines at the size that fits.
class TextBlock {
 public:
  TextBlock(std::string_view text, const TextStyle& style) : style(style) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), gssize(text.size())));
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_alignment(layout.get(), ToPango(style.alignment));
    if (style.lineSpacing != 1) pango_layout_set_line_spacing(layout.get(), style.lineSpacing);
    if (style.wrap && style.maxWidth > 0)
      pango_layout_set_width(layout.get(), int(style.maxWidth * PANGO_SCALE));
    SetSize(style.size);
    if (style.minSize > 0) ShrinkToFit();
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }

  /// Neither side is a power of two, so that a driver samples every text's picture with the same code, which
  /// a level's load can build before the text is first drawn.
  glm::ivec2 ImageSize() const {
    const PangoRectangle box = Box();
    const glm::ivec2 size = glm::min(glm::ivec2(box.width, box.height) + 2 * Margin(), Image::kMaxSide);
    return {Uneven(size.x), Uneven(size.y)};
  }

  void Draw(cairo_t* cairo) const {
    const PangoRectangle box = Box();
    cairo_move_to(cairo, Margin() - box.x, Margin() - box.y);
    pango_cairo_show_layout(cairo, layout.get());
    if (style.outline <= 0) return;
    pango_cairo_layout_path(cairo, layout.get());
    cairo_set_line_width(cairo, 2 * style.outline);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }

 private:
  void SetSize(float size) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style.font.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
    pango_font_description_set_absolute_size(font.get(), std::max(size, 1.F) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
  }

  void ShrinkToFit() {
    constexpr float kStep = 0.95F;
    for (float size = style.size; size > std::max(style.minSize, 1.F) && !Fits();) {
      size = std::max(size * kStep, style.minSize);
      SetSize(size);
    }
  }

  bool Fits() const {
    const PangoRectangle box = Box();
    return (style.maxWidth <= 0 || box.width <= style.maxWidth) &&
           (style.maxHeight <= 0 || box.height <= style.maxHeight);
  }

  PangoRectangle Box() const {
    PangoRectangle box;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &box);
    return box;
  }

  /// Room for the outline, and for glyphs that lean out of their line.
  int Margin() const { return 2 + int(std::ceil(style.outline)); }

  const TextStyle& style;
  Owned<PangoLayout, g_object_unref> layout{pango_layout_new(Context())};
};

}  // namespace

Image RasterizeText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  const TextBlock block(text, style);
  const glm::ivec2 size = block.ImageSize();
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
  block.Draw(Owned<cairo_t, cairo_destroy>(cairo_create(surface.get())).get());
  cairo_surface_flush(surface.get());

  Image image(size.x, size.y, PixelFormat::Alpha);
  const uint8_t* topRow = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < size.y; ++y)
    std::copy_n(topRow + (size.y - 1 - y) * stride, size.x, image.Row(y).begin());
  return image;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style) {
  return text.empty() ? Vec2(0) : Vec2(TextBlock(text, style).ImageSize());
}

void PrepareText() { [[maybe_unused]] static const Vec2 measured = MeasureText("a", TextStyle{}); }

#ifdef __SANITIZE_THREAD__
// Pango looks fonts up on threads of its own, under GLib's locks, which the sanitizer cannot see. The
// software rasteriser's draw threads are likewise the driver's own affair.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libfontconfig.so\ncalled_from_lib:libglib-2.0.so\ncalled_from_lib:swrast_dri.so";
}
#endif
