#pragma once

class RenderTexture;

/// The picture that becomes the screen. Private to this folder.
namespace ScreenTarget {

/// Made anew when the screen's size has changed.
RenderTexture& Current();

}  // namespace ScreenTarget
