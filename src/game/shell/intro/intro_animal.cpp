/*
 * Runs an endless chain of delayed calls in which each draw books the next, the first one coming a
 * second after the start.
 */
#include "game/shell/intro/intro_animal.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace {

constexpr float kChangeInterval = 1;

}  // namespace

void IntroAnimal::Describe(Type<IntroAnimal>& type) {
  // `Invoke` names the method by this string, so the two must match.
  type.Method("ChangeAnimationRandomly", &IntroAnimal::ChangeAnimationRandomly);
}

void IntroAnimal::Start() { Invoke("ChangeAnimationRandomly", kChangeInterval); }

void IntroAnimal::ChangeAnimationRandomly() {
  Get<Animator>()->SetFloat("random", Random::Value());
  Invoke("ChangeAnimationRandomly", kChangeInterval);
}
