/*
 * Starts a move in the frame when finger 0 comes down; holding or dragging it starts no other.
 */
#include "toolkit/interaction/examples/custom_ease_example.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

void CustomEaseExample::Update() {
  const Touch* touch = Input::FindTouch(0);
  if (!touch || touch->phase != TouchPhase::Began || !Camera::Main()) return;
  const Vec2 point = Camera::Main()->ScreenToWorldPoint({touch->position, 0});
  // Only x and y come from the finger; z stays.
  TweenScheduler::Move(Object(), {point, Object().LocalPosition().z}, 1,
                       ScheduledTweenParams{.animationCurve = curve}.ToHash());
}
