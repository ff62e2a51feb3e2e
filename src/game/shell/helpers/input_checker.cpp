/*
 * Answers from the front entry of the touch list alone, so fingers further back go unnoticed.
 */
#include "game/shell/helpers/input_checker.h"

#include "engine/input/input.h"

namespace {

bool FirstTouchIs(TouchPhase phase) {
  // The empty check must come first, as front() needs an element.
  return !Input::Touches().empty() && Input::Touches().front().phase == phase;
}

}  // namespace

bool InputChecker::GetTouchDown() { return FirstTouchIs(TouchPhase::Began); }

bool InputChecker::GetTouchUp() { return FirstTouchIs(TouchPhase::Ended); }

Vec3 InputChecker::GetTouchPosition() {
  return Input::Touches().empty() ? Vec3(0) : Vec3(Input::Touches().front().position, 0);
}
