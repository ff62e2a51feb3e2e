/*
 * Enters the toolkit's components in the engine's `ComponentTypes`, each under a text name that
 * equals its class name. Nothing else happens here: the types' fields, states, methods and checks
 * are set up in their own `Describe` functions.
 */
#include "toolkit/interaction/interaction_types.h"

#include "engine/scene/component_types.h"
#include "toolkit/interaction/audio/audio_pool.h"
#include "toolkit/interaction/audio/audio_random_pitch.h"
#include "toolkit/interaction/audio/audio_volume_control.h"
#include "toolkit/interaction/examples/audio_pool_example.h"
#include "toolkit/interaction/examples/collider_event_example.h"
#include "toolkit/interaction/examples/custom_ease_example.h"
#include "toolkit/interaction/examples/drag_example.h"
#include "toolkit/interaction/examples/game_step_manager_example.h"
#include "toolkit/interaction/examples/swipe_container_item_example.h"
#include "toolkit/interaction/examples/toggle_motion_example.h"
#include "toolkit/interaction/props/collider_event_listener.h"
#include "toolkit/interaction/props/constant_hover.h"
#include "toolkit/interaction/props/constant_rotate.h"
#include "toolkit/interaction/props/fps_read_out.h"
#include "toolkit/interaction/props/ortho_screen_align.h"
#include "toolkit/interaction/props/random_particle_start_color.h"
#include "toolkit/interaction/steps/game_step.h"
#include "toolkit/interaction/steps/game_step_manager.h"
#include "toolkit/interaction/steps/game_step_manager_camera.h"
#include "toolkit/interaction/swipe/swipe_container.h"
#include "toolkit/interaction/swipe/swipe_container_item.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/touch/drag_rotate.h"
#include "toolkit/interaction/touch/input_detector.h"
#include "toolkit/interaction/touch/keep_in_square_area.h"
#include "toolkit/interaction/touch/pickup_with_offset.h"

// The entries stand in alphabetical order, which makes a missing one easy to spot. The text is
// separate from the class: renaming the class in C++ leaves the text as it was, while changing the
// text changes the name under which the type is known. A new component needs its header above and
// a line here.
void RegisterInteractionTypes() {
  ComponentTypes::Add<AudioPool>("AudioPool");
  ComponentTypes::Add<AudioPoolExample>("AudioPoolExample");
  ComponentTypes::Add<AudioRandomPitch>("AudioRandomPitch");
  ComponentTypes::Add<AudioVolumeControl>("AudioVolumeControl");
  ComponentTypes::Add<ColliderEventExample>("ColliderEventExample");
  ComponentTypes::Add<ColliderEventListener>("ColliderEventListener");
  ComponentTypes::Add<ConstantHover>("ConstantHover");
  ComponentTypes::Add<ConstantRotate>("ConstantRotate");
  ComponentTypes::Add<CustomEaseExample>("CustomEaseExample");
  ComponentTypes::Add<Drag>("Drag");
  ComponentTypes::Add<DragExample>("DragExample");
  ComponentTypes::Add<DragRotate>("DragRotate");
  ComponentTypes::Add<FPSReadOut>("FPSReadOut");
  ComponentTypes::Add<GameStep>("GameStep");
  ComponentTypes::Add<GameStepManager>("GameStepManager");
  // `GameStepManager` also adds this one in code, to the cameras that it makes for itself.
  ComponentTypes::Add<GameStepManagerCamera>("GameStepManagerCamera");
  ComponentTypes::Add<GameStepManagerExample>("GameStepManagerExample");
  ComponentTypes::Add<InputDetector>("InputDetector");
  ComponentTypes::Add<KeepInSquareArea>("KeepInSquareArea");
  ComponentTypes::Add<OrthoScreenAlign>("OrthoScreenAlign");
  ComponentTypes::Add<PickupWithOffset>("PickupWithOffset");
  ComponentTypes::Add<RandomParticleStartColor>("RandomParticleStartColor");
  ComponentTypes::Add<StepExampleButton>("StepExampleButton");
  ComponentTypes::Add<StepExampleStep>("StepExampleStep");
  ComponentTypes::Add<SwipeContainer>("SwipeContainer");
  ComponentTypes::Add<SwipeContainerItem>("SwipeContainerItem");
  // The header of this component declares `TargetSphere` too, which has an entry of its own below
  // although no header bears its name.
  ComponentTypes::Add<SwipeContainerItemExample>("SwipeContainerItemExample");
  // An empty class still needs its entry, since it is the presence of the component on an object
  // that carries the meaning.
  ComponentTypes::Add<TargetSphere>("TargetSphere");
  ComponentTypes::Add<ToggleMotionExample>("ToggleMotionExample");
}
