#pragma once

class SceneObject;

namespace Kivo::CrossPromotion {

struct CPHelper {
  /// False while two or more fingers are down, as when a child slaps the screen.
  static bool SingleInputCheck();
  /// Takes this frame's press of the Back key, unless the gate or a notice lies over the pages.
  static bool TakeBackPress();
  /// Whether a request for a rating brings up the system's own prompt.
  static bool HasNativeReview();
  /// Orders the siblings at every depth below `root`: the active first, then from far to near.
  static void SortChildren(SceneObject& root);
};

}  // namespace Kivo::CrossPromotion
