#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/image.h"

class Texture;

/// The ten entry points of the phones' drawing plugin, libAndroidTextureDrawing, served by the software path.
/// As on a phone, the colours live in the plugin, so the target need not be readable. Buffers are RGBA rows
/// from the bottom up, and are read during the call only.
namespace TextureDrawingPlugin {

/// The number by which the plugin knows a texture. It does not keep the texture alive.
int NativeHandleOf(const std::shared_ptr<Texture>& texture);

void enableTextureDrawing(int texId, int width, int height, int r, int g, int b, int a);
void disableTextureDrawing();
void setStamp(const uint8_t* stampBytes, int stampWidth, int stampHeight);
void drawLine(int startX, int startY, int endX, int endY, int amount, int drawOnEmpty, int modifyAlpha,
              Color32 a, Color32 b, int useMultiplyColor);
void drawRestoreLine(int startX, int startY, int endX, int endY, int amount);
/// Gives how many texels it cleared.
int drawCutOutLine(int startX, int startY, int endX, int endY, int amount, int cutoutTreshold);
void drawImage(const uint8_t* bytes, int x, int y, int width, int height, int replace, int drawOnEmpty,
               int modifyAlpha, int cutOut);
void setRestoreTexture(const uint8_t* bytes, int width, int height);
void setDrawingBounds(int leftBound, int bottomBound, int rightBound, int topBound);
/// Moves the drawing, with what has been drawn, to another texture.
void rebindToTexture(int texId);

}  // namespace TextureDrawingPlugin
