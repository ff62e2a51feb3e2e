/*
 * Moves the content by a single offset, which follows the finger during a drag and otherwise
 * coasts on the last velocity. `HandleBeginDrag` takes a grip, and moves and releases of other
 * fingers are ignored until it is let go. `Update` coasts only without a grip, but places the
 * content either way.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace {

constexpr float kGive = 0.35F;       // the share of a pull past the end that the content follows
constexpr float kRestingSpeed = 5;   // canvas units a second
constexpr float kRestingGap = 0.1F;  // canvas units

// Rates of decay, a second
constexpr float kFriction = 2.5F;
constexpr float kSpring = 14;
constexpr float kBrake = 30;
constexpr float kSpeedMemory = 25;

// The share left after `seconds`. Being exponential, two short frames decay as much as one long
// one.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).State("offset", &ScrollView::Offset);
}

void ScrollView::SetOffset(float value) {
  offset = value - Overshoot(value);
  velocity = 0;
}

float ScrollView::MaxOffset() const {
  return content ? std::max(content->size.y - UiFrame::Of(Object()).rect.height, 0.F) : 0;
}

void ScrollView::Update() {
  if (!content) return;
  if (!grip) Coast(Time::RealDelta());
  // Hung by its top edge, the content shows its beginning at offset 0 and moves up as the offset
  // grows.
  content->anchorMin.y = content->anchorMax.y = content->pivot.y = 1;
  content->anchoredPosition.y = offset;
}

void ScrollView::HandleBeginDrag(const UiPointer& pointer) {
  // Undoes the give applied in `HandleDrag`: an offset 35 past the end stands for a pull of 100.
  // Content caught while springing back thus does not jump.
  const float pull = offset + Overshoot(offset) * (1 / kGive - 1);
  grip = Grip{pointer.fingerId, pull - HeightOf(pointer)};
  velocity = 0;
}

void ScrollView::HandleDrag(const UiPointer& pointer) {
  // The speed below is divided by the frame's time, which must not be 0.
  if (!grip || grip->fingerId != pointer.fingerId || Time::RealDelta() <= 0) return;
  const float pull = grip->lead + HeightOf(pointer);
  const float next = pull - Overshoot(pull) * (1 - kGive);
  velocity = Lerp((next - offset) / Time::RealDelta(), velocity, Decay(kSpeedMemory, Time::RealDelta()));
  offset = next;
}

void ScrollView::HandleEndDrag(const UiPointer& pointer) {
  if (grip && grip->fingerId == pointer.fingerId) grip.reset();
}

float ScrollView::HeightOf(const UiPointer& pointer) const {
  return UiFrame::Of(Object()).FromScreen(pointer.position).value_or(Vec2(0)).y;
}

float ScrollView::Overshoot(float at) const { return at - std::clamp(at, 0.F, MaxOffset()); }

void ScrollView::Coast(float seconds) {
  // Past an end the stronger brake applies, so a fling soon yields to the spring.
  velocity *= Decay(Overshoot(offset) == 0 ? kFriction : kBrake, seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  offset += velocity * seconds;

  const float overshoot = Overshoot(offset);
  // A small remaining gap is closed at once, as decay alone would only approach the end.
  offset -= std::abs(overshoot) < kRestingGap ? overshoot : overshoot * (1 - Decay(kSpring, seconds));
}
