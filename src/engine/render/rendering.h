#pragma once

#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/material.h"

class Camera;
class Overlay;

/// Draws the frame and shows it.
namespace Rendering {

/// `makeCurrent` must leave an OpenGL ES 3.0 context current, or throw. It is called once, before the first
/// thing is drawn, so a run that draws nothing needs no context.
void SetContextSource(std::function<void()> makeCurrent);

/// Draws every enabled camera, and then the overlay, into a picture of the screen's size.
void DrawFrame();

/// Until `Uncover`, something opaque drawn at `depth` hides the whole screen, so the screen's cameras of
/// lower depth are drawn once only, in the frame after they are first seen: enough to upload and build all
/// they show before the cover lifts, without adding to the frame in which they were made.
void Cover(float depth);
void Uncover();

/// Draws each way of drawing among the appearances once, where it shows nowhere, and with stand-ins for the
/// textures. A driver that builds code for each way of drawing when it first draws that way, as a software
/// one does in up to a quarter of a second, builds it now, while a load is covered, instead of when the thing
/// first comes into sight. Appearances with a texture that waits to be decoded are left alone. First, the
/// programs that none of them is drawn with are let go, but those kept for good.
void WarmUp(const std::vector<Appearance>& appearances);

/// Raised by `DrawFrame` after each camera of the screen. What is drawn lies under the cameras to come.
inline Event<Overlay&, const Camera&> OnCameraOverlay;
/// Raised by `DrawFrame` after the last camera.
inline Event<Overlay&> OnOverlay;

/// Fills a window around the game's area where their shapes differ.
inline constexpr Color kSideBarColor = Color::FromBytes(0x3d, 0x2f, 0x3a);

/// Copies the last frame to this area of the window, in pixels, and fills the rest with side bars.
void Present(const Rect& windowArea);

/// Waits until the frame is drawn, for measuring.
void Finish();

/// The triangles that the cameras sent to be drawn in the last frame, each once however many passes it took.
size_t TrianglesSent();

/// The last frame, in RGB.
Image Capture();

}  // namespace Rendering
