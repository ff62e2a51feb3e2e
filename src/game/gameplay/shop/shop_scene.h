#pragma once

#include "game/shell/steps/game_scene.h"

/// What the shop's steps share: the way out through Home.
class ShopScene : public GameScene {
 public:
  void InitializeScene() override {}
  void StartScene() override {}
  void OnUIButtonTouch(UIButtonType type) override;

  /// Remembers the sight and keeps the ice cream, for the return to the shop.
  static void RecordShopInfomation();

 protected:
  static void FadeOutMusic();
};
