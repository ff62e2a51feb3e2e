/*
 * Measures the finger's average speed while the screen is touched and switches `mouseSpeedTrigger`
 * on the head helper to match. `Update` asks for following or not in each frame of a touch, and
 * `Request` delays the switch, so that a brief change of speed does not flip it.
 */
#include "game/gameplay/customer/animal_head_move_checker.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "game/gameplay/customer/animal_head_move_helper.h"
#include "game/shell/helpers/input_checker.h"

namespace {

constexpr float kFastFinger = 0.5F;  // screen heights a second
constexpr float kEnableDelay = 0.15F;
constexpr float kDisableDelay = 0.3F;

}  // namespace

void AnimalHeadMoveChecker::Describe(Type<AnimalHeadMoveChecker>& type) {
  type.Field("recordCount", &AnimalHeadMoveChecker::recordCount)
      .Check(&AnimalHeadMoveChecker::CheckRecordCount)
      .Method("EnableHeadFollow", &AnimalHeadMoveChecker::EnableHeadFollow)
      .Method("DisableHeadFollow", &AnimalHeadMoveChecker::DisableHeadFollow);
}

void AnimalHeadMoveChecker::Update() {
  if (!checking && InputChecker::GetTouchDown()) StartChecking();
  if (!checking) return;
  if (InputChecker::GetTouchUp()) return StopChecking();

  // In screen heights the limit suits any resolution: on a screen 1000 pixels high, 0.5 means 500
  // pixels a second.
  const Vec3 position = InputChecker::GetTouchPosition() / Screen::Size().y;
  finger.Record(glm::distance(oldPosition, position), Time::Delta());
  oldPosition = position;
  Request(MoveSlow());
}

void AnimalHeadMoveChecker::CheckRecordCount() const {
  if (recordCount < 1) throw ContentError("\"recordCount\" must be 1 or more");
}

void AnimalHeadMoveChecker::StartChecking() {
  checking = true;
  // A new window keeps the speeds of the previous touch out of the average.
  finger = SpeedWindow(recordCount);
}

void AnimalHeadMoveChecker::StopChecking() {
  checking = false;
  Request(false);
}

bool AnimalHeadMoveChecker::MoveSlow() const { return finger.Speed() < kFastFinger; }

void AnimalHeadMoveChecker::Request(bool follow) {
  const std::string_view method = follow ? "EnableHeadFollow" : "DisableHeadFollow";
  // The same request comes every frame; restarting its delay each time would put it off for ever.
  // Only the opposite request cancels a pending one.
  if (IsInvoking(method)) return;
  CancelInvoke();
  Invoke(method, follow ? kEnableDelay : kDisableDelay);
}

void AnimalHeadMoveChecker::EnableHeadFollow() { Get<AnimalHeadMoveHelper>()->mouseSpeedTrigger = true; }

void AnimalHeadMoveChecker::DisableHeadFollow() { Get<AnimalHeadMoveHelper>()->mouseSpeedTrigger = false; }
