/*
 * Adds both animation components to `ComponentTypes` under names equal to their class names.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_types.h"

void RegisterAnimationTypes() {
  ComponentTypes::Add<Animation>("Animation");
  ComponentTypes::Add<Animator>("Animator");
}
