#pragma once

#include "engine/core/math.h"

/// A finger on the interface, in screen pixels.
struct UiPointer {
  int fingerId = 0;
  Vec2 position{0};
  /// Where it came down.
  Vec2 pressPosition{0};
};

/// A running component that inherits this takes the touches that begin on its rectangle or on anything below
/// it that blocks touches. The nearest handler gets the press, and the nearest that accepts drags gets the
/// drag.
class UiTouchHandler {
 public:
  virtual void HandlePress(const UiPointer& /*pointer*/) {}
  /// Follows every press: the finger has lifted, begun a drag or been cancelled. `clicked` says that it
  /// lifted over this handler.
  virtual void HandleRelease(const UiPointer& /*pointer*/, bool /*clicked*/) {}

  virtual bool AcceptsDrag() const { return false; }
  virtual void HandleBeginDrag(const UiPointer& /*pointer*/) {}
  /// Every frame of the drag, the first included.
  virtual void HandleDrag(const UiPointer& /*pointer*/) {}
  virtual void HandleEndDrag(const UiPointer& /*pointer*/) {}

 protected:
  ~UiTouchHandler() = default;
};
