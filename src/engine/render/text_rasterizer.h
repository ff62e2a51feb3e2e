#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

BOOST_DEFINE_ENUM_CLASS(TextAlignment, Left, Center, Right)

/// How a text is set. All sizes are pixels.
struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  /// Font families in order of preference, separated by commas. A character that none of them has is taken
  /// from any installed font.
  std::string font = "Quicksand";
  float size = 32;
  bool bold = true;
  TextAlignment alignment = TextAlignment::Left;
  /// A multiple of the font's own line height.
  float lineSpacing = 1;
  /// The room for the text; 0 is no limit.
  float maxWidth = 0;
  float maxHeight = 0;
  /// Whether lines longer than `maxWidth` are broken.
  bool wrap = true;
  /// When above 0, a text too big for its room, or with a word wider than it, shrinks as far as this size.
  float minSize = 0;
  /// Thickens every glyph by this much on each side, for drawing an outline behind the plain text.
  float outline = 0;
};

/// The coverage of a UTF-8 text, as an alpha-only image to be tinted when drawn; empty for an empty text. The
/// image is the block of lines with an equal margin all round, so an outline lines up by its centre.
Image RasterizeText(std::string_view text, const TextStyle& style);

/// The size of the image that `RasterizeText` would give.
Vec2 MeasureText(std::string_view text, const TextStyle& style);

/// Finds the fonts the first time it is called, which takes about 10 ms. Text components call it when they
/// are made, so that this falls in their level's loading rather than in the frame that first shows a text.
void PrepareText();
