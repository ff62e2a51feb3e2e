#pragma once

#include "engine/scene/component.h"

/// Says whether the pieces that wait in the boxes below its object can be picked up.
class DecorationManager : public Component {
 public:
  void EnableTouch() { SetTouch(true); }
  void DisableTouch() { SetTouch(false); }

 private:
  void SetTouch(bool on);
};
