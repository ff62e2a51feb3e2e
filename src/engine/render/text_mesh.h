#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/text_rasterizer.h"

/// A text in its object's x-y plane, readable from -z. Lengths are in the object's units. It is set anew only
/// when it is drawn after a change.
class TextMesh : public Renderer {
 public:
  static void Describe(Type<TextMesh>& type);
  TextMesh();

  Shape CurrentShape(Quat cameraRotation) override;
  void AddAppearances(std::vector<Appearance>& appearances) const override;

  /// UTF-8.
  std::string text;
  std::string font = TextStyle().font;
  bool bold = true;
  /// The font's size; capitals are about 0.7 of it.
  float size = 1;
  TextAlignment alignment = TextAlignment::Center;
  /// The point of the text that sits at the origin, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5F};
  /// Longer lines are broken, and the text shrinks until it fits; 0 is no limit.
  Vec2 maxSize{0};
  float outline = 0;
  Color outlineColor = kBlack;
  /// Pixels for `size`: raise it for a text that is large on the screen.
  float resolution = 64;

 private:
  /// Everything that the texture depends on.
  struct Picture {
    bool operator==(const Picture&) const = default;
    Image Rasterize() const;

    std::string text;
    TextStyle style;
    Color32 fill;
    Color32 rim;
  };

  Picture WantedPicture() const;

  Picture picture;
  std::unique_ptr<Texture> texture;
  Mesh quad;
};
