#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/gameplay/toppings/bottle.h"

/// Says whether the bottles of one kind below its object can be picked up.
template <class BottleKind>
class BottleManager : public Component {
 public:
  void EnableTouch() { SetTouch(true); }
  void DisableTouch() { SetTouch(false); }

 private:
  void Start() override {
    for (BottleKind* bottle : GetAllInChildren<BottleKind>()) bottles.emplace_back(bottle);
  }

  void SetTouch(bool on) {
    for (const Bottle* bottle : bottles) bottle->Get<Collider>()->SetEnabled(on);
  }

  std::vector<Ref<BottleKind>> bottles;
};

class SyrupBottleManager : public BottleManager<SyrupBottle> {};
class SprinkleBottleManager : public BottleManager<SprinkleBottle> {};
