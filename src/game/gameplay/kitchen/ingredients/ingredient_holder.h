#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Collider;
class InputDetector;
struct InputDetectorTouch;

/// Puts a piece of its ingredient under each finger that touches it, at most one in half a second. It
/// takes no touches until it has been given its record.
class IngredientHolder : public Component {
 public:
  static void Describe(Type<IngredientHolder>& type);

  virtual void InstantiateNewTaste(int fingerId) = 0;
  /// For good.
  void DisableTouch();

 protected:
  void EnableTouch();

  std::vector<Ref<Collider>> dragColliders;  // the surfaces along which its pieces are dragged
  std::string soundName;                     // of their melody

 private:
  void HandleOnTouch(const InputDetectorTouch& touch);
  InputDetector& TouchTrigger() const;
};
