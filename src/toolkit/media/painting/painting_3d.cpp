/*
 * Turns strokes, given in the world or in texels, into jobs for the drawer, and keeps the material
 * showing the drawer's target. Update watches the main texture: a foreign picture goes through
 * TakeOver, stays on show until a flush has copied it, and is then replaced by ShowTarget. World
 * points become texels in GetTexelFromWorldPoint, and lines pass through Reach, which deals with
 * misses, before the texel methods draw them from `lastPoint`.
 */
#include "toolkit/media/painting/painting_3d.h"

#include <utility>

#include "engine/io/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "toolkit/media/painting/native_texture_drawer.h"

void Painting3D::Describe(Type<Painting3D>& type) {
  type.Field("cutOutMode", &Painting3D::cutOutMode)
      .Field("cutoutTreshold", &Painting3D::cutoutTreshold)
      .Field("modifyAlpha", &Painting3D::modifyAlpha)
      .Field("drawOnEmpty", &Painting3D::drawOnEmpty)
      .Field("enableRestoring", &Painting3D::enableRestoring)
      .Field("stamp", &Painting3D::stamp)
      .Field("linePixelInterval", &Painting3D::linePixelInterval)
      .Field("overrideCamera", &Painting3D::overrideCamera)
      .Field("overrideMaterial", &Painting3D::overrideMaterial);
}

void Painting3D::Awake() {
  if (!Get<NativeTextureDrawer>()) Object().Add<NativeTextureDrawer>();
}

void Painting3D::Start() {
  drawer = Get<NativeTextureDrawer>();
  // A rebind after a resume replaces the target, so the material must be pointed at the new one.
  if (drawer) drawer->OnNewTexture.Subscribe(this, &Painting3D::ShowTarget);
}

void Painting3D::Update() {
  const auto material = GetMaterial();
  if (!drawer || !material) return;

  const std::shared_ptr<Texture> shown = material->MainTexture();
  // This test has to come first: a picture being taken over also differs from the target, and
  // would otherwise be taken over anew in each frame.
  if (shown && shown == switchToNativeTextureFor) {
    // With a count of 12 at the take-over, the target is shown from 13 on, as the copy has been
    // drawn by then.
    if (drawer->FlushCount() > flushesAtTakeOver) ShowTarget();
  } else if (shown && shown != drawer->GetTexture()) {
    TakeOver(shown);
  }
  // `exchange` gives the previous stamp, so the drawer hears of a change of texture, but not of
  // new pixels within the same one.
  if (std::exchange(oldStamp, stamp) != stamp) drawer->SetStamp(stamp);
}

// The picture must be readable, or its copy is left out and the target keeps the clear colour.
void Painting3D::TakeOver(const std::shared_ptr<Texture>& picture) {
  drawer->SetTextureSize(picture->Width(), picture->Height(), kBlack);
  drawer->ReplaceDrawImage({0, 0}, picture);
  if (enableRestoring) drawer->SetRestoreTexture(picture);
  switchToNativeTextureFor = picture;
  flushesAtTakeOver = drawer->FlushCount();
}

// Also runs on a rebind. If that falls within a take-over, the queued copy is still drawn later in
// the same flush.
void Painting3D::ShowTarget() {
  switchToNativeTextureFor = nullptr;
  if (const auto material = GetMaterial()) material->SetMainTexture(drawer->GetTexture());
}

NativeTextureDrawer* Painting3D::Drawer() const { return drawer; }

int Painting3D::GetLastAmountClearedPixels() const {
  return drawer ? drawer->GetLastAmountClearedPixels() : 0;
}

Camera* Painting3D::DetermineCamera() const {
  if (overrideCamera) return overrideCamera;
  if (Camera* main = Camera::Main()) return main;
  const auto all = Camera::All();
  return all.empty() ? nullptr : all.back();
}

std::shared_ptr<Material> Painting3D::GetMaterial() const {
  if (overrideMaterial) return overrideMaterial;
  return Get<Renderer>() ? Get<Renderer>()->SharedMaterial() : nullptr;
}

// The point need not lie on the surface: it is projected to the screen, and the ray through that
// spot finds the texel seen there. A hit at uv (0.25, 0.5) on a 512 by 256 texture gives (128,
// 128).
std::optional<Vec3> Painting3D::GetTexelFromWorldPoint(Vec3 point) const {
  const Camera* camera = DetermineCamera();
  const auto material = GetMaterial();
  if (!camera || !Get<Collider>() || !material || !material->MainTexture()) return {};
  const auto hit = Get<Collider>()->Raycast(camera->ScreenPointToRay(camera->WorldToScreenPoint(point)));
  if (!hit) return {};
  return Vec3(hit->uv * material->MainTexture()->Size(), 0);
}

// After a miss the stroke restarts at the new texel, so no streak crosses the gap: a hit at (10,
// 10), a miss and a hit at (90, 40) give a line from (90, 40) to itself, which is one stamp.
// `lastLinePointOutside` starts as true, so a first line without MoveTo does the same.
std::optional<Vec3> Painting3D::Reach(Vec3 point) {
  const auto texel = GetTexelFromWorldPoint(point);
  if (texel && lastLinePointOutside) MoveToTexel(*texel);
  lastLinePointOutside = !texel;
  return texel;
}

// A miss leaves the stroke where it was.
void Painting3D::MoveTo(Vec3 point) {
  if (const auto texel = GetTexelFromWorldPoint(point)) MoveToTexel(*texel);
}

bool Painting3D::LineTo(Vec3 point) {
  const auto texel = Reach(point);
  if (texel) LineToTexel(*texel);
  // Tells whether the object was hit, even when there is no drawer to draw the line.
  return texel.has_value();
}

bool Painting3D::LineTo(Vec3 point, Color multiplyColorA, Color multiplyColorB) {
  const auto texel = Reach(point);
  if (texel) LineToTexel(*texel, multiplyColorA, multiplyColorB);
  return texel.has_value();
}

bool Painting3D::RestoreLineTo(Vec3 point) {
  const auto texel = Reach(point);
  if (texel) RestoreLineToTexel(*texel);
  return texel.has_value();
}

void Painting3D::ImageAt(const std::shared_ptr<Texture>& texture, Vec3 point, bool cutout) {
  if (const auto texel = GetTexelFromWorldPoint(point)) ImageAtTexel(texture, *texel, cutout);
}

void Painting3D::MoveToTexel(Vec3 texel) {
  lastPoint = texel;
  lastLinePointOutside = false;
}

// Callers check `drawer` first. As this runs while the arguments of the draw call are worked out,
// the interval is in place before the drawer counts the stamps.
Vec3 Painting3D::Advance(Vec3 texel) {
  drawer->linePixelInterval = linePixelInterval;
  lastLinePointOutside = false;
  return std::exchange(lastPoint, texel);
}

void Painting3D::LineToTexel(Vec3 texel) {
  if (drawer) drawer->DrawLine(Advance(texel), texel, cutOutMode, drawOnEmpty, modifyAlpha, cutoutTreshold);
}

void Painting3D::LineToTexel(Vec3 texel, Color multiplyColorA, Color multiplyColorB) {
  if (!drawer) return;
  drawer->DrawLine(Advance(texel), texel, cutOutMode, drawOnEmpty, modifyAlpha, multiplyColorA,
                   multiplyColorB, cutoutTreshold);
}

void Painting3D::RestoreLineToTexel(Vec3 texel) {
  if (drawer) drawer->DrawRestoreLine(Advance(texel), texel);
}

void Painting3D::ImageAtTexel(const std::shared_ptr<Texture>& texture, Vec3 texel, bool cutout) {
  if (!drawer) return;
  if (cutout) {
    drawer->CutOutImage(texel, texture);
  } else {
    // The field `drawOnEmpty` is for lines; images leave the alpha of fully transparent texels at
    // zero.
    drawer->DrawImage(texel, texture, /*drawOnEmpty=*/false, modifyAlpha);
  }
}

void Painting3D::ImageAtTexel(const std::shared_ptr<Texture>& texture, Vec3 texel, Color multiplyColor) {
  if (drawer) drawer->DrawImage(texel, texture, /*drawOnEmpty=*/false, modifyAlpha, multiplyColor);
}
