#include "toolkit/interaction/interaction_types.h"

#include "engine/scene/component_types.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/touch/input_detector.h"

void RegisterInteractionTypes() {
  ComponentTypes::Add<Drag>("Drag");
  ComponentTypes::Add<InputDetector>("InputDetector");
}
