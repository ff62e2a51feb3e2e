#pragma once

#include <vector>

#include "game/gameplay/shop/shop_scene.h"

class Confetti;
class SpriteRenderer;

/// The player feeds the ice cream to the customer, ball by ball.
class EatIcecreamScene : public ShopScene {
 public:
  static void Describe(Type<EatIcecreamScene>& type);

  void InitializeScene() override;
  void StartScene() override;

  /// The last ball is gone.
  void IcecreamEaten();
  /// The customer sets off to the till.
  void EatIcecreamSceneDone();

 private:
  void UpdateShadowAlpha(float alpha);

  std::vector<Ref<SpriteRenderer>> shadows;
  Ref<Confetti> confetti;
};
