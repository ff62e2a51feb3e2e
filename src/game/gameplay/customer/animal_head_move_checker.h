#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/gameplay/icecream/speed_window.h"

/// Lets the `AnimalHeadMoveHelper` beside it follow the finger only while that moves slowly.
class AnimalHeadMoveChecker : public Component {
 public:
  static void Describe(Type<AnimalHeadMoveChecker>& type);

 private:
  void Update() override;
  void CheckRecordCount() const;

  void StartChecking();
  void StopChecking();
  bool MoveSlow() const;
  void Request(bool follow);
  void EnableHeadFollow();
  void DisableHeadFollow();

  int recordCount = 4;  // frames averaged
  SpeedWindow finger;   // in screen heights
  Vec3 oldPosition{0};
  bool checking = false;
};
