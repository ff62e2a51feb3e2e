/*
 * Answers where a customer should stand, walk and lean, through static functions that reach the
 * level's one instance. That instance must be awake before the first call. `SetPosition` shifts
 * all the places at once, so it belongs before the positions are read; the lean check instead
 * casts rays from the ice cream's camera.
 */
#include "game/gameplay/customer/animal_way_point_helper.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/gameplay/icecream/icecream_ball_touch_receiver.h"
#include "game/gameplay/icecream/icecream_helper.h"

namespace {

constexpr float kRayLength = 50;

}  // namespace

void AnimalWayPointHelper::Describe(Type<AnimalWayPointHelper>& type) {
  using Self = AnimalWayPointHelper;
  type.Field("zValues", &Self::zValues)
      .Field("animalInitPosition", &Self::animalInitPosition)
      .Field("windowPositions", &Self::windowPositions)
      .Field("nearPurchaseWindowPosition", &Self::nearPurchaseWindowPosition)
      .Field("purchaseWindowPosition", &Self::purchaseWindowPosition)
      .Field("animalLeavePosition", &Self::animalLeavePosition)
      .Field("eyeFollowCollider", &Self::eyeFollowCollider)
      .Field("leanChecker", &Self::leanChecker)
      .Check(&Self::CheckPoints);
}

void AnimalWayPointHelper::SetPosition(AnimalType type) {
  SceneObject& points = instance->Object();
  // Only z changes, and the places below this object move along with it.
  points.SetPosition({Vec2(points.Position()), instance->zValues[static_cast<int>(type)]});
}

Vec3 AnimalWayPointHelper::GetWindowPosition(int sightId) {
  const auto& windows = instance->windowPositions;
  return sightId >= 0 && sightId < std::ssize(windows) ? windows[sightId]->Position() : Vec3(0);
}

AnimalLeanPosition AnimalWayPointHelper::CheckLeanPosition() {
  using enum AnimalLeanPosition;
  // The sides matter only when the middle is blocked. The customer then leans to the one free
  // side, or to a random one if both are free; with both blocked, leaning would not help.
  if (!instance->CenterCovered()) return Normal;
  const bool left = instance->LeftCovered();
  const bool right = instance->RightCovered();
  if (left && right) return Normal;
  if (left || right) return left ? Right : Left;
  return Random::Value() < 0.5F ? Right : Left;
}

void AnimalWayPointHelper::CheckPoints() const {
  // `SetPosition` uses the kind as an index. `None` comes after the five real kinds, so its value,
  // 5, is the least size needed.
  if (zValues.size() < static_cast<std::size_t>(AnimalType::None))
    throw ContentError("\"zValues\" needs a depth for every kind of animal");
  if (leanChecker.size() != 3)
    throw ContentError("\"leanChecker\" needs three points: centre, left and right");
}

bool AnimalWayPointHelper::Covered(const SceneObject& point) {
  const Vec3 eye = IcecreamHelper::Instance()->IcecreamCamera()->Object().Position();
  // All hits are examined, because another collider on this layer may lie in front of a ball. The
  // ray does not stop at the point, so a ball behind it counts too.
  const auto hits = Physics::RaycastAll({eye, Normalized(point.Position() - eye)}, kRayLength,
                                        LayerMask::Of({"touchpanel"}));
  return std::ranges::any_of(
      hits, [](const RaycastHit& hit) { return hit.collider->Get<IcecreamBallTouchReceiver>() != nullptr; });
}
