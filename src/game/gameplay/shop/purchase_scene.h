#pragma once

#include "game/shell/steps/game_scene.h"

/// A step in which nothing happens.
class PurchaseScene : public GameScene {
 public:
  void InitializeScene() override {}
  void StartScene() override {}
};
