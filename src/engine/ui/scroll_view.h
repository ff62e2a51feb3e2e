#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_touch_handler.h"

/// A window onto taller content, which a finger drags up and down and flings. Pulled past an end, the content
/// springs back. It runs in real time.
class ScrollView : public UiClip, public UiTouchHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// How far the content has been moved up, in canvas units: from 0 to `MaxOffset` when at rest.
  float Offset() const { return offset; }
  void SetOffset(float value);
  float MaxOffset() const;

  /// A child, which is hung from the top edge.
  Ref<RectTransform> content;

 private:
  struct Grip {
    int fingerId;
    /// The offset less the finger's height, which stays the same while the content follows.
    float lead;
  };

  void Update() override;
  void HandlePress(const UiPointer&) override { velocity = 0; }
  bool AcceptsDrag() const override { return MaxOffset() > 0; }
  void HandleBeginDrag(const UiPointer& pointer) override;
  void HandleDrag(const UiPointer& pointer) override;
  void HandleEndDrag(const UiPointer& pointer) override;

  float HeightOf(const UiPointer& pointer) const;
  float Overshoot(float at) const;
  void Coast(float seconds);

  float offset = 0;
  float velocity = 0;
  std::optional<Grip> grip;
};
