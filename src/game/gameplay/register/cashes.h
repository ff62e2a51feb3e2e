#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class CashCoin;
class CashRegister;
class Template;

/// The pile of coins that the customer leaves on the desk, for the player to drag to the till. Its object
/// also carries a `Drag` and a collider.
class Cashes : public Component {
 public:
  static void Describe(Type<Cashes>& type);

  /// Drops the fewest coins that make the price; a second later they can be dragged. A price of 0 is first
  /// replaced by a random one.
  void GetPriceAndInitializeCash();

 private:
  void Start() override;

  /// Adds as many coins of `value` as fit in `amount`, and gives what is left.
  int AddCoins(const Template& coinTemplate, int value, int amount);
  /// In the pile's own space.
  Vec3 GetRandomPositionForCoin() const;
  void EnableDrag();
  void PlayCoinSound();
  void OnDragStart();
  void OnDragEnd();
  void MoveCashToRegister(CashRegister& cashRegister);
  void MoveCashBack();

  std::shared_ptr<Template> tenCoin, fiveCoin, twoCoin, oneCoin;
  float colliderRadius = 0.5F;  // how far to each side, and how high, new coins appear
  Ref<SceneObject> wayPoint;    // passed on the way back to the desk
  Vec3 cashPositionOnDesk{0};
  std::vector<Ref<CashCoin>> coins;
};
