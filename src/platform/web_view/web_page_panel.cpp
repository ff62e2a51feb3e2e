/*
 * Shows a typeset page as a stack of textures in a scroll view, and reports the links that are
 * tapped. `SetPage` turns the strips into textures, and `SetMargins` takes the content's height
 * from them, so it counts for the page set before it. `Draw` and `LinkAt` both measure from
 * `TopLeft`, which keeps the links on their words. The page measures in screen pixels with y down,
 * the screen has y up, and the scroll view works in canvas units.
 */
#include "platform/web_view/web_page_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

namespace {

constexpr float kFlyingSpeed = 200;  // canvas units a second

}  // namespace

WebPagePanel& WebPagePanel::Create(SceneObject& canvas) {
  SceneObject& window = Scene::Create("Window", &canvas);
  SceneObject& content = Scene::Create("Page", &window);
  for (SceneObject* object : {&window, &content}) {
    RectTransform& rect = object->Add<RectTransform>();
    rect.anchorMin = Vec2(0);
    rect.anchorMax = Vec2(1);
  }
  WebPagePanel& panel = content.Add<WebPagePanel>();
  panel.scroll = &window.Add<ScrollView>();
  panel.scroll->content = content.Get<RectTransform>();
  // Hangs the content from the window's top edge, so that `size.y` alone is its height and it
  // grows downwards.
  panel.scroll->content->anchorMin.y = panel.scroll->content->pivot.y = 1;
  return panel;
}

void WebPagePanel::SetMargins(Vec2 leftBottom, Vec2 rightTop) {
  const float scale = Viewport().scale;
  RectTransform& window = *scroll->Get<RectTransform>();
  // The window stretches with the canvas, so its size is what it differs by. Margins of 20 on the
  // left and 60 on the right at a scale of 2 make it 40 units narrower and move it 10 to the left.
  window.size = -(leftBottom + rightTop) / scale;
  window.anchoredPosition = (leftBottom - rightTop) / (2 * scale);

  int height = 0;
  for (const auto& strip : strips) height += strip->Height();
  // The viewport is measured again here, after the window has changed. A short page still fills
  // it.
  scroll->content->size.y = float(std::max(height, Viewport().height)) / scale;
}

WebViewport WebPagePanel::Viewport() const {
  const UiFrame frame = UiFrame::Of(scroll->Object());
  // At least 1 each way, because the typesetter divides by the width.
  const glm::ivec2 size = glm::clamp(glm::ivec2(glm::round(frame.ScreenBounds().Size())), 1, Image::kMaxSide);
  return {size.x, size.y, frame.canvasScale};
}

void WebPagePanel::SetPage(WebPage value) {
  page = std::move(value);
  strips.clear();
  // Moves the pixels out; `page` keeps its links and places.
  for (Image& strip : std::exchange(page.strips, {})) {
    strips.push_back(
        std::make_shared<Texture>(std::move(strip), TextureOptions{.filter = TextureFilter::Nearest}));
  }
}

void WebPagePanel::ScrollTo(const std::string& place) {
  const auto found = page.places.find(place);
  // Places are in screen pixels and offsets in canvas units. An unknown name leads to the top.
  scroll->SetOffset(found == page.places.end() ? 0 : found->second / Viewport().scale);
  // Without this, `LateUpdate` would take the jump for a flight.
  lastOffset = scroll->Offset();
}

void WebPagePanel::LateUpdate() {
  const float moved = scroll->Offset() - std::exchange(lastOffset, scroll->Offset());
  // At 60 frames a second, more than about 3.3 units in a frame counts as flying.
  flying = std::abs(moved) > kFlyingSpeed * Time::RealDelta();
}

void WebPagePanel::Draw(Overlay& overlay, const UiFrame&, Color tint) {
  const Rect window = UiFrame::Of(scroll->Object()).ScreenBounds();
  if (strips.empty()) return overlay.DrawRect(window, nullptr, tint);

  const auto draw = [&](Texture& strip, float bottom, float top, const Rect& uv) {
    // Drops strips outside the window, and the end gaps when there are none.
    if (bottom >= top || top <= window.y || bottom >= window.Max().y) return;
    overlay.DrawRect({window.x, bottom, window.width, top - bottom}, &strip, tint, uv);
  };
  // Pulled past an end, the page's first or last row fills the gap.
  float top = TopLeft().y;
  // Texture coordinates of no height stretch a single row: v = 1 is the top one, v = 0 the bottom
  // one.
  draw(*strips.front(), top, window.Max().y, {0, 1, 1, 0});
  for (const auto& strip : strips) {
    draw(*strip, top - strip->Size().y, top, {0, 0, 1, 1});
    top -= strip->Size().y;
  }
  draw(*strips.back(), window.y, top, {0, 0, 1, 0});
}

void WebPagePanel::HandlePress(const UiPointer&) {
  // Remembered until the release, so that a tap that catches a flying page opens nothing.
  caught = flying;
  scroll->SetOffset(scroll->Offset());
}

void WebPagePanel::HandleRelease(const UiPointer& pointer, bool clicked) {
  const std::string link = LinkAt(pointer.pressPosition);
  // Compares the links and not their areas, so a tap may begin on one word of a link and end on
  // another.
  if (clicked && !caught && !link.empty() && link == LinkAt(pointer.position)) OnLinkTap.Raise(link);
}

Vec2 WebPagePanel::TopLeft() const {
  const Rect bounds = UiFrame::Of(Object()).ScreenBounds();
  // Whole pixels keep the strips' texels lined up with the screen's.
  return glm::round(Vec2(bounds.x, bounds.Max().y));
}

std::string WebPagePanel::LinkAt(Vec2 screenPoint) const {
  // With the top left at (40, 900), a touch at (100, 850) is at (60, 50) on the page.
  const Vec2 point = (screenPoint - TopLeft()) * Vec2(1, -1);
  // Searches from the back, since later areas lie on top.
  const auto front = std::find_if(page.links.rbegin(), page.links.rend(),
                                  [&](const WebPage::LinkArea& link) { return link.area.Contains(point); });
  return front == page.links.rend() ? "" : front->link;
}
