/*
 * Flattens the object trees of the canvases into one list, parents before children and siblings in
 * order, so later nodes lie in front. Each node carries the frame, tint and clip gathered on the
 * way down. Drawing and touching share this walk and differ only in what a group or a pressed
 * button does to it.
 */
#include "engine/ui/ui_node.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_clip.h"

namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 corner = glm::max(a.Min(), b.Min());
  // Rectangles that do not meet would give a negative size; it becomes 0, which `IsInSight` counts
  // as unseen.
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - corner, 0.F);
  return {corner.x, corner.y, size.x, size.y};
}

template <class T>
const T* Running(const SceneObject& object) {
  const T* component = object.Get<T>();
  return component && component->IsRunning() ? component : nullptr;
}

void PushIn(UiNode& node, const UiButton& button) {
  const Vec3 centre(node.frame.rect.Center(), 0);
  // Scales about the centre instead of the origin: with a centre at 100 and a scale of 0.9, x =
  // 100 stays put and x = 0 moves to 10.
  const Transform shrink{.position = centre * (1 - button.pressedScale), .scale = Vec3(button.pressedScale)};
  node.frame.toScreen *= shrink.Matrix();
  node.tint = node.tint * button.pressedTint;
}

// `node` is a copy, so what a group, button or clip changes reaches its descendants but not its
// siblings.
void Collect(UiNode node, UiPurpose purpose, std::vector<UiNode>& nodes) {
  if (const auto* group = Running<CanvasGroup>(*node.object)) {
    // Returning here drops the whole subtree. It comes before the clearing below, so a group that
    // is left out hides nothing.
    if (purpose == UiPurpose::Drawing ? group->alpha <= 0 : !group->blocksTouches) return;
    // This also empties the list of earlier canvases and of the group's own ancestors.
    if (group->hidesWhatIsBeneath) nodes.clear();
    node.tint.a *= Clamp01(group->alpha);
  }
  if (const auto* button = Running<UiButton>(*node.object)) {
    if (purpose == UiPurpose::Drawing && button->IsPressed()) PushIn(node, *button);
  }
  if (Running<UiClip>(*node.object)) {
    const Rect bounds = node.frame.ScreenBounds();
    // Nested clips only narrow; the outermost is intersected with itself.
    node.clip = Intersection(bounds, node.clip.value_or(bounds));
  }
  nodes.push_back(node);

  for (SceneObject* child : node.object->Children()) {
    // A canvas below another stands for itself.
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    Collect({child, node.frame.OfChild(*child), node.tint, node.clip}, purpose, nodes);
  }
}

}  // namespace

bool UiNode::IsInSight() const {
  const Rect seen =
      Intersection(frame.ScreenBounds(), clip.value_or(Rect{0, 0, Screen::Size().x, Screen::Size().y}));
  return seen.width > 0 && seen.height > 0;
}

bool UiNode::IsUnder(Vec2 screenPoint) const {
  return frame.Contains(screenPoint) && (!clip || clip->Contains(screenPoint));
}

std::vector<UiNode> ListUiNodes(const std::vector<Canvas*>& canvases, UiPurpose purpose) {
  std::vector<UiNode> nodes;
  for (const Canvas* canvas : canvases) Collect({&canvas->Object(), canvas->Frame()}, purpose, nodes);
  return nodes;
}
