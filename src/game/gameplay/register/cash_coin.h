#pragma once

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

BOOST_DEFINE_ENUM_CLASS(CashType, TenCoin, FiveCoin, TwoCoin, OneCoin)

/// One coin. Its object also carries a collider and a body.
class CashCoin : public Component {
 public:
  static void Describe(Type<CashCoin>& type);

  void EnablePhysics() { SetPhysics(true); }
  void DisablePhysics() { SetPhysics(false); }
  /// Sets off after `delay` seconds, and falls from where it arrives.
  void FlyTo(Vec3 position, float delay);

  CashType cashType = CashType::TenCoin;

 private:
  void SetPhysics(bool on);

  float sizeInDrawer = 1;  // it shrinks to this share on the way, so that the drawer can shut over a pile
};
