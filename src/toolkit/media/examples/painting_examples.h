#pragma once

#include <cstdint>

#include "toolkit/media/examples/touch_button.h"
#include "toolkit/media/painting/line_drawing.h"

// The controls of the painting example. Each works the first painter in the scene.

/// Shows how many texels have been cut out, in the `TextMesh` on its object.
class CutOutCounter : public Component {
 public:
  static void Describe(Type<CutOutCounter>& type);

 private:
  void Start() override;
  void Update() override;
  void CheckLabel() const;

  Ref<Painting3D> painting;
  int count = 0;
  std::uint64_t countedFlush = 0;
};

/// Makes touches stamp the image, or with `alphaDraw` cut out with it.
class DrawImageButton : public TouchButton {
 public:
  static void Describe(Type<DrawImageButton>& type);

 private:
  void HandleTouch() override;

  bool alphaDraw = false;
};

/// Makes touches draw one kind of line. The restore button removes itself when there is nothing to restore.
class DrawLineButton : public TouchButton {
 public:
  static void Describe(Type<DrawLineButton>& type);

 private:
  void Start() override;
  void HandleTouch() override;

  LineDrawing::LineDrawMode drawMode = LineDrawing::LineDrawMode::Restore;
};

/// Switches one setting of the painter, and shows it in the `TextMesh` on its object.
class ToggleButton : public TouchButton {
 public:
  enum class Option { ModifyAlpha, DrawOnEmpty, CutOut, CutOutTreshold };
  BOOST_DESCRIBE_NESTED_ENUM(Option, ModifyAlpha, DrawOnEmpty, CutOut, CutOutTreshold)

  static void Describe(Type<ToggleButton>& type);

 private:
  void HandleTouch() override;
  void CheckLabel() const;
  void Toggle(bool& setting) const;
  void StepThreshold(int& threshold) const;

  Option option = Option::ModifyAlpha;
};
