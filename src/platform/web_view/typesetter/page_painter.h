#pragma once

// Private to the typesetter, and so free to include what it wraps.
#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

/// The half of litehtml's container that measures text and paints, in CSS pixels.
class PagePainter : public litehtml::document_container {
 public:
  template <auto Free>
  struct Deleter {
    void operator()(auto* object) const { Free(object); }
  };
  template <class T, auto Free>
  using Owned = std::unique_ptr<T, Deleter<Free>>;
  using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

  /// With each byte that is not UTF-8 replaced.
  static std::string ValidText(std::string_view text);

  /// The top of the document, `size` screen pixels of it, in strips from the top down.
  std::vector<Image> Paint(litehtml::document& document, glm::ivec2 size, int stripHeight);

  litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style style,
                                 unsigned decoration, litehtml::font_metrics* metrics) override;
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const char* text, litehtml::uint_ptr font) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "Quicksand"; }

  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override;
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                    bool root) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
  void del_clip() override { cairo_restore(cairo.get()); }

 protected:
  /// `scale` is screen pixels for a CSS pixel.
  explicit PagePainter(double scale);
  ~PagePainter() = default;

  static Surface ToSurface(const Image& image);
  /// Null when there is none to be had.
  virtual cairo_surface_t* FindPicture(const char* reference, const char* base) = 0;

 private:
  struct Font {
    Owned<PangoLayout, g_object_unref> layout;
    int ascent = 0;
  };

  PangoLayout* LayOut(const char* text, litehtml::uint_ptr font);
  void SetColor(const litehtml::web_color& color);
  /// To the nearest edge of a screen pixel, so that boxes that meet leave no seam.
  double Snap(double place) const;
  void AddBox(const litehtml::position& box, const litehtml::border_radiuses& radii = {});
  void PaintPicture(cairo_surface_t* picture, const litehtml::background_paint& background);

  double scale;
  Owned<PangoContext, g_object_unref> context;
  /// A font's handle is its place here, counted from 1.
  std::vector<Font> fonts;
  Owned<cairo_t, cairo_destroy> cairo;
};
