#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/text_rasterizer.h"
#include "engine/ui/ui_graphic.h"

class Texture;

BOOST_DEFINE_ENUM_CLASS(VerticalAlignment, Top, Middle, Bottom)

/// A text set in its rectangle, in any script that an installed font has. Touches pass through it unless it
/// is told to block them. It is set anew only when it is drawn after a change; scaling its object is no
/// change.
class UiText : public UiGraphic {
 public:
  static void Describe(Type<UiText>& type);

  UiText();
  ~UiText() override;

  /// The height that the text needs at full size in the rectangle's present width, in canvas units.
  float PreferredHeight();

  /// UTF-8.
  std::string text;
  /// Families in order of preference, separated by commas.
  std::string font = "Quicksand, Comfortaa";
  bool bold = true;
  /// In canvas units.
  float size = 32;
  /// A text too large for its rectangle shrinks to fit, as far as this share of `size`; 1 never shrinks.
  float minScale = 0.4F;
  bool wrap = true;
  float lineSpacing = 1;
  TextAlignment alignment = TextAlignment::Center;
  VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
  /// Within a `VerticalLayout`: the rectangle takes the height that the text needs.
  bool fitHeight = false;

  void AddAppearances(std::vector<Appearance>& appearances) const override;

 private:
  /// All that a picture or a measurement depends on.
  struct Setting {
    bool operator==(const Setting&) const = default;

    std::string text;
    TextStyle style;
  };

  void Draw(Overlay& overlay, const UiFrame& frame, Color tint) override;
  TextStyle StyleIn(const UiFrame& frame) const;
  Vec2 CornerFor(Vec2 extent, const UiFrame& frame) const;

  Setting drawn;
  std::unique_ptr<Texture> texture;
  Mesh quad;
  Setting measured;
  float measuredHeight = 0;
};
