/*
 * Connects buttons and a counter to the painting in the scene. The buttons look up the painter or
 * the line drawing anew at each touch and do nothing when there is none, while the counter looks
 * once, at `Start`. The components that write to a `TextMesh` have its presence checked through
 * `Describe`, and then use it without a test of their own.
 */
#include "toolkit/media/examples/painting_examples.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "toolkit/media/painting/native_texture_drawer.h"
#include "toolkit/media/painting/painting_3d.h"

namespace {

constexpr int kThresholdStep = 70;

void RequireLabel(const Component& component) {
  if (!component.Get<TextMesh>()) throw ContentError("it needs a TextMesh on its object");
}

}  // namespace

void CutOutCounter::Describe(Type<CutOutCounter>& type) {
  type.State("count", &CutOutCounter::count).Check(&CutOutCounter::CheckLabel);
}

void CutOutCounter::CheckLabel() const { RequireLabel(*this); }

void CutOutCounter::Start() { painting = Scene::Find<Painting3D>(); }

void CutOutCounter::Update() {
  const NativeTextureDrawer* drawer = painting ? painting->Drawer() : nullptr;
  // `std::exchange` stores the new flush count and yields the old one. If it goes from 3 to 4, the
  // cleared pixels are added; in the next frame 4 equals 4, and the same flush is not counted
  // again.
  if (drawer && std::exchange(countedFlush, drawer->FlushCount()) != drawer->FlushCount()) {
    count += painting->GetLastAmountClearedPixels();
  }
  Get<TextMesh>()->text = std::to_string(count);
}

void DrawImageButton::Describe(Type<DrawImageButton>& type) {
  type.Base<TouchButton>().Field("alphaDraw", &DrawImageButton::alphaDraw);
}

void DrawImageButton::HandleTouch() {
  using enum LineDrawing::InputMode;
  if (auto* lineDrawing = Scene::Find<LineDrawing>())
    lineDrawing->inputMode = alphaDraw ? DrawImageAlpha : DrawImage;
}

void DrawLineButton::Describe(Type<DrawLineButton>& type) {
  type.Base<TouchButton>().Field("drawMode", &DrawLineButton::drawMode);
}

void DrawLineButton::Start() {
  if (drawMode == LineDrawing::LineDrawMode::Restore && !LineDrawing::useRestoring) Object().Destroy();
  // This override hides the base's `Start` from the engine, so without this call the button would
  // never subscribe to touches.
  TouchButton::Start();
}

void DrawLineButton::HandleTouch() {
  auto* lineDrawing = Scene::Find<LineDrawing>();
  if (!lineDrawing) return;
  // Both modes are set, because `LineDrawing` looks at `drawMode` only while its input mode is
  // `DrawLine`.
  lineDrawing->inputMode = LineDrawing::InputMode::DrawLine;
  lineDrawing->drawMode = drawMode;
}

void ToggleButton::Describe(Type<ToggleButton>& type) {
  type.Base<TouchButton>().Field("option", &ToggleButton::option).Check(&ToggleButton::CheckLabel);
}

void ToggleButton::CheckLabel() const { RequireLabel(*this); }

void ToggleButton::HandleTouch() {
  auto* painting = Scene::Find<Painting3D>();
  if (!painting) return;
  switch (option) {
    case Option::ModifyAlpha:
      return Toggle(painting->modifyAlpha);
    case Option::DrawOnEmpty:
      return Toggle(painting->drawOnEmpty);
    case Option::CutOut:
      return Toggle(painting->cutOutMode);
    case Option::CutOutTreshold:
      return StepThreshold(painting->cutoutTreshold);
  }
}

// Shows the new value as the label's opacity: 1 for on, 0.5 for off.
void ToggleButton::Toggle(bool& setting) const {
  setting = !setting;
  Get<TextMesh>()->color.a = setting ? 1 : 0.5F;
}

// From 0 the steps give 70, 140 and 210; the next, 280, is above 255 and starts again at 0.
void ToggleButton::StepThreshold(int& threshold) const {
  threshold += kThresholdStep;
  if (threshold > 255) threshold = 0;
  Get<TextMesh>()->text = fmt::format("Cutout treshold: {}", threshold);
  Get<TextMesh>()->color.a = 1;
}
