#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui_frame.h"

class Overlay;
struct Appearance;

/// Something that a canvas draws in its object's rectangle.
class UiGraphic : public Component {
 public:
  static void Describe(Type<UiGraphic>& type);

  /// A second alpha, which multiplies the colour's. Setting it ends a cross-fade.
  float DrawnAlpha() const;
  void SetDrawnAlpha(float alpha) { CrossFadeAlpha(alpha, 0); }
  /// Takes the drawn alpha evenly to `alpha`, over `seconds` of game time.
  void CrossFadeAlpha(float alpha, float seconds);
  /// Adds the ways in which it may be drawn, whether it is shown or not.
  virtual void AddAppearances(std::vector<Appearance>& /*appearances*/) const {}

  Color color = kWhite;
  /// A touch that begins on it, however clear it is, is kept from what lies beneath and from the game.
  bool blocksTouches;

 protected:
  explicit UiGraphic(bool blocksTouches) : blocksTouches(blocksTouches) {}

 private:
  friend class Canvas;

  struct Fade {
    float from = 1, to = 1;
    double start = 0;
    float seconds = 0;
  };

  Color DrawnColor() const { return color.WithAlpha(color.a * DrawnAlpha()); }
  virtual void Draw(Overlay& overlay, const UiFrame& frame, Color tint) = 0;

  Fade fade;
};
