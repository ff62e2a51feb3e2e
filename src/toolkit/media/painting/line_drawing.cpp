/*
 * Turns a touch into paint jobs. `OnTouch` sets the starting point and the `drawing` flag,
 * `Update` sends one line or image to the `Painting3D` in each frame while the flag is set, and a
 * release anywhere or a lost touch clears it. What is painted on is an RGBA copy of `texture`,
 * which `Awake` puts on the renderer's material.
 */
#include "toolkit/media/painting/line_drawing.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/renderer.h"
#include "toolkit/interaction/maths/hsb_color_model.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/media/painting/painting_3d.h"

void LineDrawing::Describe(Type<LineDrawing>& type) {
  type.Field("inputMode", &LineDrawing::inputMode)
      .Field("drawMode", &LineDrawing::drawMode)
      .Field("texture", &LineDrawing::texture)
      .Field("drawingImage", &LineDrawing::drawingImage)
      .Check(&LineDrawing::CheckParts);
}

void LineDrawing::CheckParts() const {
  if (!Get<Painting3D>() || !Get<InputDetector>() || !Get<Renderer>()) {
    throw ContentError("it needs a Painting3D, an InputDetector and a renderer on its object");
  }
  if (!texture || !texture->IsReadable()) throw ContentError("it needs a readable \"texture\"");
}

void LineDrawing::Awake() {
  // Handed over once, before `Start` enables the painter, so a later change of `useRestoring` does
  // not reach this one.
  Get<Painting3D>()->enableRestoring = useRestoring;
  Get<Renderer>()->SharedMaterial()->SetMainTexture(std::make_shared<Texture>(
      texture->Pixels().Converted(PixelFormat::Rgba), TextureOptions{.readable = true}));
}

void LineDrawing::Start() {
  Get<Painting3D>()->SetEnabled(true);
  Get<Painting3D>()->ImageAtTexel(texture, Vec3(0));
  Get<InputDetector>()->OnTouch.Subscribe(this, &LineDrawing::OnTouch);
  InputDetector::OnTouchReleaseAnywhere.Subscribe(this, &LineDrawing::OnTouchReleaseAnywhere);
}

void LineDrawing::OnTouch() {
  // Sets where the next line begins, as `DrawLineTo` passes only its end.
  if (const auto point = GetMouseWorldPosition()) Get<Painting3D>()->MoveTo(*point);
  // Set even when no point was found; the next `Update` then clears it if there is still none.
  drawing = true;
}

void LineDrawing::Update() {
  if (!drawing) return;
  const auto point = GetMouseWorldPosition();
  if (!point) {
    drawing = false;  // a cancelled touch has no release
  } else if (inputMode == InputMode::DrawLine) {
    DrawLineTo(*Get<Painting3D>(), *point);
  } else {
    Get<Painting3D>()->ImageAt(drawingImage, *point, inputMode == InputMode::DrawImageAlpha);
  }
}

void LineDrawing::DrawLineTo(Painting3D& painting, Vec3 point) {
  if (drawMode == LineDrawMode::Restore) {
    painting.RestoreLineTo(point);
  } else if (drawMode == LineDrawMode::Rainbow) {
    // The hue is kept between calls, so each stretch begins in the colour in which the last one
    // ended, and a long stroke shows no jumps.
    const auto [from, to] = GetRainbowColors(Time::Delta());
    painting.LineTo(point, from, to);
  } else {
    painting.LineTo(point);
  }
}

std::optional<Vec3> LineDrawing::GetMouseWorldPosition() {
  const Camera* camera = Camera::Main();
  if (!camera || Input::Touches().empty()) return {};
  return camera->ScreenToWorldPoint(Vec3(Input::Touches().front().position, 1));
}

std::pair<Color, Color> LineDrawing::GetRainbowColors(float timeAdd) {
  // Reads `rainbowPercentage` anew at each call, so the same lambda gives the colour before and
  // after the step.
  const auto hue = [this] { return HSBColorModel::FromAhsb(255, rainbowPercentage * 360, 1, 0.5F); };
  const Color before = hue();
  rainbowPercentage += timeAdd;
  // From 0.95 a step of 0.1 gives 1.05, which wraps to 0.05, so the hue goes from 342 to 18
  // degrees.
  if (rainbowPercentage > 1) rainbowPercentage = std::fmod(rainbowPercentage, 1.F);
  return {before, hue()};
}
