#include "platform/web_view/typesetter/page_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/text.h"

namespace {

constexpr int kMaxFontSize = 512;
constexpr double kFarAway = 1 << 20;  // screen pixels; Cairo's coordinates wrap around not far beyond

uint32_t* RowOf(cairo_surface_t* surface, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                     std::ptrdiff_t(y) * cairo_image_surface_get_stride(surface));
}

Image CutStrip(cairo_surface_t* surface, int top, int height) {
  Image strip(cairo_image_surface_get_width(surface), height, PixelFormat::Rgb);
  for (int y = 0; y < height; ++y) {
    uint8_t* byte = strip.Row(height - 1 - y).data();
    for (const uint32_t pixel : std::span(RowOf(surface, top + y), strip.Width())) {
      for (const int shift : {16, 8, 0}) *byte++ = uint8_t(pixel >> shift);
    }
  }
  return strip;
}

int WidthOf(const litehtml::border& side) {
  return side.width > 0 && side.style > litehtml::border_style_hidden ? side.width : 0;
}

}  // namespace

PagePainter::PagePainter(double scale)
    : scale(scale), context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  // Unhinted text has the same measures at every scale.
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options.get());
}

std::string PagePainter::ValidText(std::string_view text) {
  return text.empty() ? "" : Owned<char, g_free>(g_utf8_make_valid(text.data(), gssize(text.size()))).get();
}

PagePainter::Surface PagePainter::ToSurface(const Image& image) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height()));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  for (int y = 0; y < image.Height(); ++y) {
    uint32_t* row = RowOf(surface.get(), image.Height() - 1 - y);
    for (int x = 0; x < image.Width(); ++x) {
      const Color32 pixel = image.Pixel(x, y);
      const auto faded = [&](uint32_t channel) { return channel * pixel.a / 255; };
      row[x] = faded(255) << 24 | faded(pixel.r) << 16 | faded(pixel.g) << 8 | faded(pixel.b);
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

std::vector<Image> PagePainter::Paint(litehtml::document& document, glm::ivec2 size, int stripHeight) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, size.x, size.y));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::bad_alloc();
  cairo.reset(cairo_create(surface.get()));
  SetColor({255, 255, 255});
  cairo_paint(cairo.get());
  cairo_scale(cairo.get(), scale, scale);
  const litehtml::position area(0, 0, int(std::ceil(size.x / scale)), int(std::ceil(size.y / scale)));
  document.draw(0, 0, 0, &area);
  cairo_surface_flush(surface.get());

  std::vector<Image> strips;
  for (int top = 0; top < size.y; top += stripHeight) {
    strips.push_back(CutStrip(surface.get(), top, std::min(stripHeight, size.y - top)));
  }
  return strips;
}

litehtml::uint_ptr PagePainter::create_font(const char* family, int size, int weight,
                                            litehtml::font_style style, unsigned decoration,
                                            litehtml::font_metrics* metrics) {
  std::string families = ValidText(family);
  std::erase_if(families, [](char letter) { return letter == '"' || letter == '\''; });
  const Owned<PangoFontDescription, pango_font_description_free> face(pango_font_description_new());
  pango_font_description_set_family(face.get(), ReplaceAll(families, ", ", ",").c_str());
  pango_font_description_set_absolute_size(face.get(), std::clamp(size, 1, kMaxFontSize) * PANGO_SCALE);
  // As in the rest of the interface, plain text is medium: the regular weight of our type is spindly.
  pango_font_description_set_weight(face.get(), weight == 400 ? PANGO_WEIGHT_MEDIUM : PangoWeight(weight));
  if (style == litehtml::fontStyleItalic) pango_font_description_set_style(face.get(), PANGO_STYLE_ITALIC);

  const Owned<PangoAttrList, pango_attr_list_unref> lines(pango_attr_list_new());
  if (decoration & litehtml::font_decoration_underline) {
    pango_attr_list_insert(lines.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  }
  if (decoration & litehtml::font_decoration_linethrough) {
    pango_attr_list_insert(lines.get(), pango_attr_strikethrough_new(true));
  }

  Font& font = fonts.emplace_back();
  font.layout.reset(pango_layout_new(context.get()));
  pango_layout_set_font_description(font.layout.get(), face.get());
  pango_layout_set_attributes(font.layout.get(), lines.get());

  PangoRectangle ink, line;
  pango_layout_get_pixel_extents(LayOut("x", fonts.size()), &ink, &line);
  font.ascent = PANGO_PIXELS(pango_layout_get_baseline(font.layout.get()));
  if (metrics) {
    metrics->height = line.height;
    metrics->ascent = font.ascent;
    metrics->descent = line.height - font.ascent;
    metrics->x_height = ink.height;
    metrics->draw_spaces = decoration != 0;
  }
  return fonts.size();
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
  int width = 0;
  pango_layout_get_size(LayOut(text, font), &width, nullptr);
  return PANGO_PIXELS(width);
}

void PagePainter::transform_text(std::string& text, litehtml::text_transform transform) {
  text = ValidText(text);
  if (text.empty() || transform == litehtml::text_transform_none) return;
  const bool firstOnly = transform == litehtml::text_transform_capitalize;
  const std::size_t length = firstOnly ? g_utf8_skip[uint8_t(text[0])] : text.size();
  const auto change = transform == litehtml::text_transform_lowercase ? g_utf8_strdown : g_utf8_strup;
  text.replace(0, length, Owned<char, g_free>(change(text.data(), gssize(length))).get());
}

void PagePainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
                            litehtml::web_color color, const litehtml::position& box) {
  SetColor(color);
  cairo_move_to(cairo.get(), box.x, Snap(box.y + fonts.at(font - 1).ascent));
  pango_cairo_show_layout_line(cairo.get(), pango_layout_get_line_readonly(LayOut(text, font), 0));
  cairo_new_path(cairo.get());
}

void PagePainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  const litehtml::position& box = marker.pos;
  SetColor(marker.color);
  if (marker.marker_type == litehtml::list_style_type_square) {
    AddBox(box);
  } else {
    cairo_arc(cairo.get(), box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0,
              2 * std::numbers::pi);
  }
  cairo_fill(cairo.get());
}

void PagePainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
  cairo_save(cairo.get());
  if (!background.is_root) {
    AddBox(background.clip_box);
    cairo_clip(cairo.get());
    AddBox(background.border_box, background.border_radius);
    cairo_clip(cairo.get());
  }
  SetColor(background.color);
  cairo_paint(cairo.get());
  if (cairo_surface_t* picture = FindPicture(background.image.c_str(), background.baseurl.c_str())) {
    PaintPicture(picture, background);
  }
  cairo_restore(cairo.get());
}

void PagePainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                               const litehtml::position& box, bool) {
  litehtml::margins widths;
  widths.left = WidthOf(borders.left);
  widths.top = WidthOf(borders.top);
  widths.right = WidthOf(borders.right);
  widths.bottom = WidthOf(borders.bottom);
  if (widths.width() + widths.height() == 0) return;
  litehtml::position inner = box;
  inner -= widths;
  litehtml::border_radiuses innerRadii = borders.radius;
  innerRadii -= widths;

  // Each side is the part of the ring nearest to it. The cuts are not smoothed, so that they leave no seam.
  const std::array sides{borders.top, borders.right, borders.bottom, borders.left};
  const std::array<glm::dvec2, 4> corners{{{box.left(), box.top()},
                                           {box.right(), box.top()},
                                           {box.right(), box.bottom()},
                                           {box.left(), box.bottom()}}};
  const std::array<glm::dvec2, 4> mitres{{{widths.left, widths.top},
                                          {-widths.right, widths.top},
                                          {-widths.right, -widths.bottom},
                                          {widths.left, -widths.bottom}}};
  const double reach = std::min(box.width / std::max(1.0, 1.0 * widths.width()),
                                box.height / std::max(1.0, 1.0 * widths.height()));
  for (std::size_t side = 0; side < sides.size(); ++side) {
    if (WidthOf(sides[side]) == 0) continue;
    const std::size_t next = (side + 1) % sides.size();
    cairo_save(cairo.get());
    for (const glm::dvec2 point :
         {corners[side] - mitres[side], corners[next] - mitres[next], corners[next] + mitres[next] * reach,
          corners[side] + mitres[side] * reach}) {
      cairo_line_to(cairo.get(), point.x, point.y);
    }
    cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_NONE);
    cairo_clip(cairo.get());
    cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_DEFAULT);
    AddBox(box, borders.radius);
    AddBox(inner, innerRadii);
    cairo_set_fill_rule(cairo.get(), CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(sides[side].color);
    cairo_fill(cairo.get());
    cairo_restore(cairo.get());
  }
}

void PagePainter::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool,
                           bool) {
  cairo_save(cairo.get());
  AddBox(box, radii);
  cairo_clip(cairo.get());
}

PangoLayout* PagePainter::LayOut(const char* text, litehtml::uint_ptr font) {
  PangoLayout* layout = fonts.at(font - 1).layout.get();
  pango_layout_set_text(layout, ValidText(text).c_str(), -1);
  return layout;
}

void PagePainter::SetColor(const litehtml::web_color& color) {
  cairo_set_source_rgba(cairo.get(), color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha / 255.0);
}

double PagePainter::Snap(double place) const {
  return std::clamp(std::round(place * scale), -kFarAway, kFarAway) / scale;
}

void PagePainter::AddBox(const litehtml::position& box, const litehtml::border_radiuses& radii) {
  const glm::dvec2 min(Snap(box.left()), Snap(box.top())), max(Snap(box.right()), Snap(box.bottom()));
  if (min.x >= max.x || min.y >= max.y) return;

  // Clockwise from the top left.
  const std::array<glm::dvec2, 4> corners{{min, {max.x, min.y}, max, {min.x, max.y}}};
  const std::array<glm::dvec2, 4> inwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  const std::array<glm::dvec2, 4> asked{{{radii.top_left_x, radii.top_left_y},
                                         {radii.top_right_x, radii.top_right_y},
                                         {radii.bottom_right_x, radii.bottom_right_y},
                                         {radii.bottom_left_x, radii.bottom_left_y}}};
  // Corners that would overlap all shrink alike, which makes a pill of a box with a huge radius.
  const glm::dvec2 needed(std::max({asked[0].x + asked[1].x, asked[2].x + asked[3].x, 1.0}),
                          std::max({asked[0].y + asked[3].y, asked[1].y + asked[2].y, 1.0}));
  const double fit = std::min({1.0, (max.x - min.x) / needed.x, (max.y - min.y) / needed.y});

  cairo_new_sub_path(cairo.get());
  for (int corner = 0; corner < 4; ++corner) {
    const glm::dvec2 radius = asked[corner] * fit;
    if (radius.x <= 0 || radius.y <= 0) {
      cairo_line_to(cairo.get(), corners[corner].x, corners[corner].y);
      continue;
    }
    const glm::dvec2 centre = corners[corner] + inwards[corner] * radius;
    const double quarter = std::numbers::pi / 2;
    cairo_save(cairo.get());
    cairo_translate(cairo.get(), centre.x, centre.y);
    cairo_scale(cairo.get(), radius.x, radius.y);
    cairo_arc(cairo.get(), 0, 0, 1, (corner + 2) * quarter, (corner + 3) * quarter);
    cairo_restore(cairo.get());
  }
  cairo_close_path(cairo.get());
}

void PagePainter::PaintPicture(cairo_surface_t* picture, const litehtml::background_paint& background) {
  const litehtml::position tile(background.position_x, background.position_y, background.image_size.width,
                                background.image_size.height);
  if (tile.width <= 0 || tile.height <= 0) return;

  litehtml::position area = background.clip_box;
  const bool both = background.repeat == litehtml::background_repeat_repeat;
  if (!both && background.repeat != litehtml::background_repeat_repeat_x) {
    area.x = tile.x;
    area.width = tile.width;
  }
  if (!both && background.repeat != litehtml::background_repeat_repeat_y) {
    area.y = tile.y;
    area.height = tile.height;
  }
  AddBox(area);

  // A picture that stands alone must not blend its edges with their opposites.
  const bool alone =
      area.width <= tile.width && area.height <= tile.height && area.x == tile.x && area.y == tile.y;
  cairo_translate(cairo.get(), tile.x, tile.y);
  cairo_scale(cairo.get(), double(tile.width) / cairo_image_surface_get_width(picture),
              double(tile.height) / cairo_image_surface_get_height(picture));
  cairo_set_source_surface(cairo.get(), picture, 0, 0);
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), alone ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
  cairo_fill(cairo.get());
}
