/*
 * Collects drawing jobs and carries them out in one batch after the hooked camera has rendered,
 * through the native plugin on Android and iOS and through the software drawer elsewhere. SetStamp
 * and SetTextureSize store their value and raise a flag; Flush passes those on first, so that the
 * queued lines and images meet the right stamp and target. The restore picture and the bounds skip
 * the queue. The drawers share two references: `active` decides whose Flush may run, and
 * `contextOwner` decides whose destruction ends the drawing context.
 */
#include "toolkit/media/painting/native_texture_drawer.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "platform/device.h"
#include "toolkit/media/painting/pc_test_texture_drawing.h"
#include "toolkit/media/painting/texture_drawing_plugin.h"

namespace Plugin = TextureDrawingPlugin;
namespace Software = PCTestTextureDrawing;

namespace {

bool IsNative() { return Device::IsAndroid() || Device::IsIOS(); }

// Clamps each channel to 0 to 1 and drops the fraction: 0.5 gives 127.5 and so 127, and 1.2 gives
// 255.
Color32 Truncated(Color color) {
  const auto byte = [](float value) { return uint8_t(Clamp01(value) * 255); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::shared_ptr<Texture> NewTarget(int width, int height) {
  // In software, enableTextureDrawing later replaces these alpha-only pixels with RGBA ones.
  auto target =
      std::make_shared<Texture>(Image(width, height, PixelFormat::Alpha), TextureOptions{.readable = true});
  target->SetName("painting");
  return target;
}

std::string TextForm(const Texture& texture) { return texture.Name() + " (Texture)"; }

/// Empty when they cannot be read.
Image RgbaPixels(Texture* texture) {
  // Both drawing sides are handed four bytes per texel, so other formats are converted here.
  if (texture && texture->IsReadable()) return texture->Pixels().Converted(PixelFormat::Rgba);
  if (texture) Log::Error("NativeTextureDrawer: The texture \"{}\" is not readable", texture->Name());
  return {};
}

}  // namespace

void NativeTextureDrawerCameraHook::Awake() {
  // Returning here also keeps the surplus hook from subscribing to the camera.
  if (Get<NativeTextureDrawerCameraHook>() != this) return Destroy();
  if (auto* camera = Get<Camera>()) camera->OnPostRender.Subscribe(this, [this] { OnRendered.Raise(); });
}

void NativeTextureDrawer::Describe(Type<NativeTextureDrawer>& type) {
  type.Field("linePixelInterval", &NativeTextureDrawer::linePixelInterval)
      .Field("maxStampsPerLine", &NativeTextureDrawer::maxStampsPerLine);
}

// Gives the drawer a stamp and a target from the outset, since InternalDrawLine and EnableTarget
// use them without a null check.
NativeTextureDrawer::NativeTextureDrawer() {
  SetStamp(nullptr);
  SetTextureSize(1, 1, kBlack);
}

void NativeTextureDrawer::OnEnable() {
  if (active) {
    Log::Error("Only 1 NativeTextureDrawer can be active at a time");
    return SetEnabled(false);
  }
  Log::Info("enabling");
  active = this;
}

void NativeTextureDrawer::Start() {
  if (Camera* camera = Camera::Main()) SetCamera(*camera);
}

void NativeTextureDrawer::Update() {
  if (!hook) Start();
}

void NativeTextureDrawer::OnDisable() {
  Log::Info("disabling");
  // A drawer that was turned away in OnEnable is not the active one, and must not clear the entry
  // of the one that is.
  if (active == this) active = nullptr;
}

// EnableTarget makes the latest drawer the owner, so destroying an earlier one leaves the context
// of its successor alone.
void NativeTextureDrawer::OnDestroy() {
  if (contextOwner != this) return;
  IsNative() ? Plugin::disableTextureDrawing() : Software::disableTextureDrawing();
}

// Only notes the resume; the rebinding itself waits for Flush. `enabledInNative` is set in the
// native branch of EnableTarget alone, so the software drawer never rebinds.
void NativeTextureDrawer::OnApplicationPause(bool paused) {
  if (!paused && IsEnabled() && enabledInNative) rebindTextureOnPostRender = true;
}

// GetTexture gives the new target at once, but its content comes with the next flush. Jobs already
// queued are kept and go into the new target.
void NativeTextureDrawer::SetTextureSize(int width, int height, Color color) {
  targetTexture = NewTarget(width, height);
  clearColor = Truncated(color);
  updateTexture = true;
}

void NativeTextureDrawer::SetStamp(std::shared_ptr<Texture> texture) {
  stamp =
      texture ? std::move(texture) : std::make_shared<Texture>(Image(1, 1), TextureOptions{.readable = true});
  updateStamp = true;
}

void NativeTextureDrawer::SetRestoreTexture(const std::shared_ptr<Texture>& texture) {
  if (!IsNative()) return Software::setRestoreTexture(texture);
  // The plugin gets the pixels as they are now, while the software drawer above keeps the texture
  // and reads it when it draws. A null or unreadable texture gives an empty image.
  const Image pixels = RgbaPixels(texture.get());
  Plugin::setRestoreTexture(pixels.Bytes().data(), pixels.Width(), pixels.Height());
}

void NativeTextureDrawer::SetDrawingBounds(int leftBound, int bottomBound, int rightBound, int topBound) {
  (IsNative() ? Plugin::setDrawingBounds : Software::setDrawingBounds)(leftBound, bottomBound, rightBound,
                                                                       topBound);
}

// Unsubscribing first also covers a call with the same camera, whose hook is found again and would
// otherwise get a second subscription.
void NativeTextureDrawer::SetCamera(Camera& camera) {
  // The old hook stays on its camera, as another drawer, or this one again, may need it in this very frame.
  if (hook) hook->OnRendered.UnsubscribeAll(this);
  hook = camera.Get<NativeTextureDrawerCameraHook>();
  if (!hook) hook = &camera.Object().Add<NativeTextureDrawerCameraHook>();
  hook->OnRendered.Subscribe(this, &NativeTextureDrawer::Flush);
}

void NativeTextureDrawer::DrawLine(Vec3 start, Vec3 end, bool cutOut, bool drawOnEmpty, bool modifyAlpha,
                                   Color multiplyColorA, Color multiplyColorB, int cutoutTreshold) {
  // The plain overload pushes exactly one line, so `back()` below is that line, with its stamps
  // already counted.
  DrawLine(start, end, cutOut, drawOnEmpty, modifyAlpha, cutoutTreshold);
  Line& line = lineQueue.back();
  line.multiplyColorA = multiplyColorA;
  line.multiplyColorB = multiplyColorB;
  line.useMultiplyColor = true;
}

void NativeTextureDrawer::DrawLine(Vec3 start, Vec3 end, bool cutOut, bool drawOnEmpty, bool modifyAlpha,
                                   int cutoutTreshold) {
  InternalDrawLine({.start = start,
                    .end = end,
                    .cutOut = cutOut,
                    .drawOnEmpty = drawOnEmpty,
                    .modifyAlpha = modifyAlpha,
                    .cutoutTreshold = cutoutTreshold});
}

void NativeTextureDrawer::DrawRestoreLine(Vec3 start, Vec3 end) {
  InternalDrawLine({.start = start, .end = end, .restore = true});
}

void NativeTextureDrawer::InternalDrawLine(Line line) {
  // Stamps are placed by their bottom left corner: with a 32 by 32 stamp, a centre at (100, 50)
  // becomes (84, 34). The size is that of the stamp set now, so SetStamp belongs before the lines
  // that use it.
  const Vec3 toCorner(-stamp->Size() / 2.F, 0);
  line.start += toCorner;
  line.end += toCorner;
  // With an interval of 7 and at most 20 stamps, a length of 30 gives 4.3 and so 4 stamps, 200
  // gives 28.6 and is cut to 20, set 10 texels apart, and 0 still gives 1. The cap is applied
  // while the value is a float, so that a huge length cannot overflow the int.
  const float stamps = glm::distance(line.start, line.end) / std::max(linePixelInterval, 1);
  line.numStamps = std::max(int(std::min(stamps, float(maxStampsPerLine))), 1);
  lineQueue.push_back(line);
}

void NativeTextureDrawer::DrawImage(Vec2 position, std::shared_ptr<Texture> texture, bool drawOnEmpty,
                                    bool modifyAlpha, std::optional<Color> multiplyColor) {
  // The job shares the texture, whose pixels are read at the flush, so changes made until then
  // show up.
  imageQueue.push_back({.texture = std::move(texture),
                        .position = position,
                        .drawOnEmpty = drawOnEmpty,
                        .modifyAlpha = modifyAlpha,
                        .multiplyColor = multiplyColor});
}

void NativeTextureDrawer::ReplaceDrawImage(Vec2 position, std::shared_ptr<Texture> texture) {
  imageQueue.push_back({.texture = std::move(texture),
                        .position = position,
                        .replace = true,
                        .drawOnEmpty = true,
                        .modifyAlpha = true});
}

void NativeTextureDrawer::CutOutImage(Vec2 position, std::shared_ptr<Texture> texture) {
  imageQueue.push_back({.texture = std::move(texture), .position = position, .cutout = true});
}

void NativeTextureDrawer::Flush() {
  // An inactive drawer leaves its flags and queues as they are, for a flush after it has become
  // active.
  if (active != this) return;
  // The rebinding comes before EnableTarget, which must get the texture that is current
  // afterwards. Each flag is lowered before its work starts, so a SetTextureSize called by an
  // OnNewTexture listener is still carried out in this flush.
  if (std::exchange(rebindTextureOnPostRender, false)) Rebind();
  if (std::exchange(updateStamp, false)) SendStamp();
  if (std::exchange(updateTexture, false)) EnableTarget();

  ++flushCount;
  lastClearedPixels = 0;
  for (const Line& line : lineQueue)
    lastClearedPixels += IsNative() ? DrawNatively(line) : DrawInSoftware(line);
  for (const ImageJob& image : imageQueue) Draw(image);
  lineQueue.clear();
  imageQueue.clear();
}

// Swaps in a new texture of the same size and gives the plugin its handle. The event comes last,
// so that listeners already get the new texture from GetTexture.
void NativeTextureDrawer::Rebind() {
  Log::Info("Trying to rebind");
  Log::Info("Rebinding on {}", TextForm(*targetTexture));
  Log::Info("Rebinding on name {}", targetTexture->Name());
  targetTexture = NewTarget(targetTexture->Width(), targetTexture->Height());
  targetTexture->MakeUnreadable();
  Plugin::rebindToTexture(Plugin::NativeHandleOf(targetTexture));
  OnNewTexture.Raise(*this);
}

void NativeTextureDrawer::SendStamp() const {
  const Image pixels = RgbaPixels(stamp.get());
  if (IsNative()) {
    Plugin::setStamp(pixels.Bytes().data(), pixels.Width(), pixels.Height());
  } else {
    Software::setStamp(pixels.Bytes(), pixels.Width(), pixels.Height());
  }
}

void NativeTextureDrawer::EnableTarget() {
  contextOwner = this;
  const int width = targetTexture->Width();
  const int height = targetTexture->Height();
  // The software drawer writes to the pixels in memory, so its target stays readable, unlike the
  // native one below.
  if (!IsNative()) return Software::enableTextureDrawing(targetTexture, width, height, clearColor);

  Log::Info("updateTexture on {}", TextForm(*targetTexture));
  Log::Info("updateTexture on name {} {}x{}", targetTexture->Name(), width, height);
  // Must be logged before MakeUnreadable, which changes the answer.
  Log::Info("updateTexture targetTexture {}applied ", targetTexture->IsReadable() ? "" : "was already ");
  targetTexture->MakeUnreadable();
  enabledInNative = true;
  const auto [r, g, b, a] = clearColor;
  Plugin::enableTextureDrawing(Plugin::NativeHandleOf(targetTexture), width, height, r, g, b, a);
  Log::Info("updateTexture enabled in native");
}

int NativeTextureDrawer::DrawNatively(const Line& line) {
  // The conversion drops the fraction towards zero: 84.9 becomes 84, and -0.5 becomes 0.
  const glm::ivec2 from(line.start);
  const glm::ivec2 to(line.end);
  // Cutting out wins over restoring if both are set, and is the one kind of line that gives a
  // count.
  if (line.cutOut)
    return Plugin::drawCutOutLine(from.x, from.y, to.x, to.y, line.numStamps, line.cutoutTreshold);
  if (line.restore) {
    Plugin::drawRestoreLine(from.x, from.y, to.x, to.y, line.numStamps);
  } else {
    // The plugin takes the multiply colours as clamped bytes, whereas the software drawer gets
    // them as floats.
    Plugin::drawLine(from.x, from.y, to.x, to.y, line.numStamps, line.drawOnEmpty, line.modifyAlpha,
                     Truncated(line.multiplyColorA), Truncated(line.multiplyColorB), line.useMultiplyColor);
  }
  return 0;
}

int NativeTextureDrawer::DrawInSoftware(const Line& line) {
  const Software::Stamps stamps{int(line.start.x), int(line.start.y), int(line.end.x), int(line.end.y),
                                line.numStamps};
  if (line.cutOut) return Software::drawCutOutLine(stamps, line.cutoutTreshold);
  if (line.restore) {
    Software::drawRestoreLine(stamps);
  } else {
    Software::drawLine(stamps, line.drawOnEmpty, line.modifyAlpha, line.multiplyColorA, line.multiplyColorB,
                       line.useMultiplyColor);
  }
  return 0;
}

void NativeTextureDrawer::Draw(const ImageJob& image) {
  const Image pixels = RgbaPixels(image.texture.get());
  // Past this check the texture is neither null nor unreadable, so the logging below may
  // dereference it.
  if (pixels.IsEmpty()) return;
  const PixelRect area{int(image.position.x), int(image.position.y), pixels.Width(), pixels.Height()};
  if (IsNative()) {
    Log::Info("Image copy {}", TextForm(*image.texture));
    Log::Info("Image copy got pixels{}", TextForm(*image.texture));
    Plugin::drawImage(pixels.Bytes().data(), area.x, area.y, area.width, area.height, image.replace,
                      image.drawOnEmpty, image.modifyAlpha, image.cutout);
  } else {
    // ImageMode has no field for `modifyAlpha`, so that flag reaches just the plugin.
    Software::drawImage(pixels.Bytes(), area,
                        {image.replace, image.cutout, image.drawOnEmpty, image.multiplyColor});
  }
}
