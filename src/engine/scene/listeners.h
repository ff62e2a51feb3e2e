#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// A notification whose listeners are set in a level, as a field:
/// [{"target": "Path/To/Object", "method": "Name", "argument": 3}], the argument being optional.
class Listeners {
 public:
  /// Throws a `ContentError` for a method that its target does not have.
  static Listeners Read(const Data& data);

  void Raise() const;

 private:
  struct Listener {
    Ref<SceneObject> target;
    std::string method;
    Argument argument;
  };

  std::vector<Listener> listeners;
};
