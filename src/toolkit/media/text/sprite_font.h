#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/material.h"

/// Characters drawn beforehand into one texture. The resource NAME.font.json, or the same written in place:
///
///     {"texture": "font/latin", "pixelsPerUnit": 96, "lineHeight": 120,
///      "glyphs": {"A": {"rect": [4, 4, 70, 72], "offset": [-2, 24], "advance": 64, "flipped": false}}}
///
/// All are pixels. A rect is from the texture's bottom left, and an offset from the pen, which is at the
/// bottom of the line, to the rect's bottom left. A blank or a line feed needs only its advance.
struct SpriteFont {
  struct Glyph {
    /// The top left and bottom right corners, in units from the pen, and their places in the texture.
    Vec2 p0{0}, p1{0}, uv0{0}, uv1{0};
    /// It lies in the texture mirrored about the diagonal from its top right to its bottom left.
    bool flipped = false;
    float advance = 0;
  };

  static std::shared_ptr<SpriteFont> Load(std::string_view name);
  static std::shared_ptr<SpriteFont> Read(const Data& data);

  std::unordered_map<char32_t, Glyph> glyphs;
  float lineHeight = 0;  // units
  float pixelsPerUnit = 1;
  /// Of the format. A font below 1 does not know its `pixelsPerUnit`.
  int version = 1;
  std::shared_ptr<Material> material = std::make_shared<Material>("shader/sprite");
};
