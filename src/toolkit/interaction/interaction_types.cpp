#include "toolkit/interaction/interaction_types.h"

#include "engine/scene/component_types.h"
#include "toolkit/interaction/audio/audio_pool.h"
#include "toolkit/interaction/audio/audio_random_pitch.h"
#include "toolkit/interaction/audio/audio_volume_control.h"
#include "toolkit/interaction/examples/drag_example.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/touch/input_detector.h"

void RegisterInteractionTypes() {
  ComponentTypes::Add<AudioPool>("AudioPool");
  ComponentTypes::Add<AudioRandomPitch>("AudioRandomPitch");
  ComponentTypes::Add<AudioVolumeControl>("AudioVolumeControl");
  ComponentTypes::Add<Drag>("Drag");
  ComponentTypes::Add<DragExample>("DragExample");
  ComponentTypes::Add<InputDetector>("InputDetector");
}
