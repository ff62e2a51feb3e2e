#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_touch_handler.h"
#include "platform/web_view/web_page.h"

class ScrollView;
class Texture;

/// Shows a typeset page pixel for pixel, as the content of a scroll view, and tells which link was tapped.
/// A CSS pixel is a unit of the canvas.
class WebPagePanel : public UiGraphic, public UiTouchHandler {
 public:
  /// Makes the scroll view and the panel below `canvas`.
  static WebPagePanel& Create(SceneObject& canvas);

  WebPagePanel() : UiGraphic(true) {}

  /// In screen pixels.
  void SetMargins(Vec2 leftBottom, Vec2 rightTop);
  WebViewport Viewport() const;

  /// The scroll position stays.
  void SetPage(WebPage value);
  /// To the top when the page has no place of that name.
  void ScrollTo(const std::string& place);

  Event<const std::string& /*link*/> OnLinkTap;

 private:
  void LateUpdate() override;
  void Draw(Overlay& overlay, const UiFrame& frame, Color tint) override;
  void HandlePress(const UiPointer& pointer) override;
  void HandleRelease(const UiPointer& pointer, bool clicked) override;

  /// On the screen, in whole pixels, so that text stays sharp.
  Vec2 TopLeft() const;
  /// Empty when there is none.
  std::string LinkAt(Vec2 screenPoint) const;

  Ref<ScrollView> scroll;
  WebPage page;
  std::vector<std::shared_ptr<Texture>> strips;
  float lastOffset = 0;
  bool flying = false;
  /// The last press only stopped the page in its flight.
  bool caught = false;
};
