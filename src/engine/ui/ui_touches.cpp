/*
 * Follows each finger that comes down on the interface from press to release or drag. `Step`
 * starts a gesture with `Begin`, feeds it through `Move` while the finger is down and closes it
 * with `End`. `gestures` holds the state between frames, by finger; a finger with no entry there
 * began elsewhere and is ignored.
 */
#include "engine/ui/ui_touches.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_touch_handler.h"

namespace {

/// A captured finger.
struct Gesture {
  UiPointer pointer;
  // Kept only until the finger passes the drag threshold; null means that the choice of a drag
  // handler has been made.
  Ref<SceneObject> touched;
  Ref<Component> pressed;
  Ref<Component> dragged;
};

std::map<int, Gesture> gestures;

UiTouchHandler* AsHandler(Component* component) { return dynamic_cast<UiTouchHandler*>(component); }

bool TakesTouches(Component* component) {
  const auto* graphic = dynamic_cast<const UiGraphic*>(component);
  return component->IsRunning() && (AsHandler(component) || (graphic && graphic->blocksTouches));
}

enum class Wanted { Press, Drag };

// Climbs from the object to its ancestors, so a touch on a button's label reaches the button. A
// null object gives null.
Component* NearestHandler(SceneObject* object, Wanted wanted) {
  for (; object; object = object->Parent()) {
    for (Component* component : object->GetAll<Component>()) {
      const UiTouchHandler* handler = AsHandler(component);
      if (handler && component->IsRunning() && (wanted == Wanted::Press || handler->AcceptsDrag())) {
        return component;
      }
    }
  }
  return nullptr;
}

void Begin(const Touch& touch) {
  SceneObject* touched = UiTouches::ObjectAt(touch.position);
  if (!touched) return;
  Input::Capture(touch.fingerId);
  const Gesture& gesture = gestures[touch.fingerId] = {
      {touch.fingerId, touch.position, touch.position}, touched, NearestHandler(touched, Wanted::Press)};
  if (UiTouchHandler* handler = AsHandler(gesture.pressed)) handler->HandlePress(gesture.pointer);
}

void EndPress(Gesture& gesture, bool clicked) {
  UiTouchHandler* handler = AsHandler(std::exchange(gesture.pressed, nullptr));
  if (handler) handler->HandleRelease(gesture.pointer, clicked);
}

void Move(Gesture& gesture) {
  const UiPointer& pointer = gesture.pointer;
  // The distance must exceed the threshold: at 10, a move of (6, 8) is still a press and (6, 9) is
  // a drag.
  if (gesture.touched && glm::distance(pointer.position, pointer.pressPosition) > UiTouches::dragThreshold) {
    gesture.dragged = NearestHandler(std::exchange(gesture.touched, nullptr), Wanted::Drag);
    // If nothing accepts the drag, the press lives on and can still end as a click. `dragged` is
    // tested again afterwards because `HandleRelease` has run in between.
    if (gesture.dragged) EndPress(gesture, false);
    if (gesture.dragged) AsHandler(gesture.dragged)->HandleBeginDrag(pointer);
  }
  if (gesture.dragged && gesture.dragged->IsRunning()) AsHandler(gesture.dragged)->HandleDrag(pointer);
}

void End(Gesture gesture, bool lifted) {
  const Component* under = NearestHandler(UiTouches::ObjectAt(gesture.pointer.position), Wanted::Press);
  // A click needs the finger to lift where the nearest handler is the one that was pressed, even
  // if it strayed in the meantime.
  EndPress(gesture, lifted && under == gesture.pressed);
  if (gesture.dragged) AsHandler(gesture.dragged)->HandleEndDrag(gesture.pointer);
}

}  // namespace

SceneObject* UiTouches::ObjectAt(Vec2 point) {
  const std::vector<UiNode> nodes = ListUiNodes(Canvas::All(), UiPurpose::Touching);
  // Searched from the back of the list, which is the front of the screen.
  const auto front = std::find_if(nodes.rbegin(), nodes.rend(), [&](const UiNode& node) {
    return node.IsUnder(point) && std::ranges::any_of(node.object->GetAll<Component>(), TakesTouches);
  });
  return front == nodes.rend() ? nullptr : front->object;
}

void UiTouches::Step() {
  for (const Touch& touch : Input::AllTouches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (const auto found = gestures.find(touch.fingerId); found != gestures.end()) {
      found->second.pointer.position = touch.position;
      if (touch.IsDown()) {
        Move(found->second);
      } else {
        // The gesture leaves the map before its handlers run. A touch that ended in another way
        // than `Ended` releases without a click, but its drag is still closed.
        End(gestures.extract(found).mapped(), touch.phase == TouchPhase::Ended);
      }
    }
  }
}
