/*
 * Serves calls that carry plain numbers and raw buffers by passing them to the software painter,
 * which works on one readable canvas kept here. Enabling makes that canvas and binds a target by
 * its number. Each call that draws then hands the canvas's pixels to the bound texture, while the
 * stamp, the bounds and the restore picture only change the painter. Both the numbers and the
 * binding are weak, so a target may go at any time.
 */
#include "toolkit/media/painting/texture_drawing_plugin.h"

#include <algorithm>
#include <map>

#include "toolkit/media/painting/pc_test_texture_drawing.h"

namespace TextureDrawingPlugin {

namespace {

namespace Software = PCTestTextureDrawing;

// Numbers start at 1 and are not given out again, so an old one cannot come to mean a newer
// texture.
std::map<int, std::weak_ptr<Texture>> texturesByHandle;
int lastHandle = 0;
std::shared_ptr<Texture> canvas;  // never drawn itself
std::weak_ptr<Texture> bound;

Software::Pixels Buffer(const uint8_t* bytes, int width, int height) {
  // Four bytes a texel; starting from `size_t` keeps a large product from overflowing `int`.
  return {bytes, size_t(4) * width * height};
}

std::shared_ptr<Texture> Readable(Image image) {
  return std::make_shared<Texture>(std::move(image), TextureOptions{.readable = true});
}

void ShowCanvas() {
  // Without a living target or a canvas this does nothing, so a target keeps its last image after
  // drawing is disabled.
  if (const auto texture = bound.lock(); texture && canvas) texture->SetImage(canvas->Pixels());
}

}  // namespace

int NativeHandleOf(const std::shared_ptr<Texture>& texture) {
  std::erase_if(texturesByHandle, [](const auto& entry) { return entry.second.expired(); });
  texturesByHandle[++lastHandle] = texture;
  return lastHandle;
}

void enableTextureDrawing(int texId, int width, int height, int r, int g, int b, int a) {
  // The canvas must exist before the rebinding below, which shows it at once.
  canvas = Readable({});
  Software::enableTextureDrawing(canvas, width, height, {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)});
  rebindToTexture(texId);
}

void disableTextureDrawing() {
  Software::disableTextureDrawing();
  canvas = nullptr;
}

void setStamp(const uint8_t* stampBytes, int stampWidth, int stampHeight) {
  Software::setStamp(Buffer(stampBytes, stampWidth, stampHeight), stampWidth, stampHeight);
}

void drawLine(int startX, int startY, int endX, int endY, int amount, int drawOnEmpty, int modifyAlpha,
              Color32 a, Color32 b, int useMultiplyColor) {
  Software::drawLine({startX, startY, endX, endY, amount}, drawOnEmpty, modifyAlpha, a.ToColor(), b.ToColor(),
                     useMultiplyColor);
  ShowCanvas();
}

void drawRestoreLine(int startX, int startY, int endX, int endY, int amount) {
  Software::drawRestoreLine({startX, startY, endX, endY, amount});
  ShowCanvas();
}

int drawCutOutLine(int startX, int startY, int endX, int endY, int amount, int cutoutTreshold) {
  const int cleared = Software::drawCutOutLine({startX, startY, endX, endY, amount}, cutoutTreshold);
  ShowCanvas();
  return cleared;
}

void drawImage(const uint8_t* bytes, int x, int y, int width, int height, int replace, int drawOnEmpty,
               int /*modifyAlpha*/, int cutOut) {
  Software::drawImage(Buffer(bytes, width, height), {x, y, width, height},
                      {.replace = replace != 0, .cutout = cutOut != 0, .drawOnEmpty = drawOnEmpty != 0});
  ShowCanvas();
}

void setRestoreTexture(const uint8_t* bytes, int width, int height) {
  Image picture(width, height);
  std::ranges::copy(Buffer(bytes, width, height), picture.Bytes().begin());
  Software::setRestoreTexture(Readable(std::move(picture)));
}

void setDrawingBounds(int leftBound, int bottomBound, int rightBound, int topBound) {
  Software::setDrawingBounds(leftBound, bottomBound, rightBound, topBound);
}

void rebindToTexture(int texId) {
  // An unknown number adds an empty entry and unbinds; the next `NativeHandleOf` erases that entry
  // as expired.
  bound = texturesByHandle[texId];
  ShowCanvas();
}

}  // namespace TextureDrawingPlugin
