#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/texture.h"

/// Draws into a texture's pixels in memory, and is the reference for what each drawing job means. There is
/// one target for the whole app; without one, nothing is drawn. Pixels are r, g, b, a bytes in rows from the
/// bottom up. Only the part that a job has touched is uploaded.
namespace PCTestTextureDrawing {

using Pixels = std::span<const uint8_t>;

/// A line of `amount` stamps, by their bottom left texels. The end is not stamped: the next line starts
/// there.
struct Stamps {
  int startX = 0, startY = 0, endX = 0, endY = 0;
  int amount = 1;
};

struct ImageMode {
  /// Copies all four channels.
  bool replace = false;
  /// Lowers the alpha to the image's. With neither, the image is blended and its alpha added.
  bool cutout = false;
  /// The alpha of fully transparent texels may rise too.
  bool drawOnEmpty = false;
  std::optional<Color> multiplyColor;
};

/// Makes the readable `texture` the target: RGBA of that size, filled with `clearColor`, all within bounds.
void enableTextureDrawing(std::shared_ptr<Texture> texture, int width, int height, Color32 clearColor);
/// Lets go of the target and the restore picture.
void disableTextureDrawing();

void setStamp(Pixels stampBytes, int width, int height);
/// It is read at drawing time. Where it has no readable texel, nothing is restored.
void setRestoreTexture(std::shared_ptr<Texture> texture);
/// Inclusive. They confine images, not stamps.
void setDrawingBounds(int leftBound, int bottomBound, int rightBound, int topBound);

/// Blends the stamp in. With `useMultiplyColor` it is tinted from A towards B along the line. With
/// `modifyAlpha` its alpha is added, to fully transparent texels only with `drawOnEmpty`.
void drawLine(const Stamps& line, bool drawOnEmpty, bool modifyAlpha, Color multiplyColorA,
              Color multiplyColorB, bool useMultiplyColor);
/// Blends the restore picture in, by the stamp's alpha.
void drawRestoreLine(const Stamps& line);
/// Takes the stamp's alpha away, down to the threshold (0 to 255). Gives how many texels have reached it.
int drawCutOutLine(const Stamps& line, int cutoutTreshold);
/// `area` is where the image goes, and its size.
void drawImage(Pixels image, const PixelRect& area, const ImageMode& mode);

}  // namespace PCTestTextureDrawing
