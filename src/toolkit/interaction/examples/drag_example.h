#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Drag;

/// Logs what happens to the `Drag` on its object and cross-fades to the next tune at each grab, while a
/// tween keeps another object bobbing.
class DragExample : public Component {
 public:
  static void Describe(Type<DragExample>& type);

 private:
  void Start() override;
  void HandleDragStart();
  void HandleDragEnd();
  Routine ReportRest();
  void PlayNextTune();

  std::vector<std::string> tunes;
  Ref<SceneObject> bobbing;
  std::size_t tunesPlayed = 0;
};
