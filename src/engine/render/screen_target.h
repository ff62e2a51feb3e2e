#pragma once

class RenderTexture;

/// The picture that becomes the screen. Private to this folder.
namespace ScreenTarget {

/// Made anew when the screen's size has changed. It is multisampled on a GPU; a software
/// rasteriser has its edges smoothed afterwards, which takes less than half the work.
RenderTexture& Current();

}  // namespace ScreenTarget
