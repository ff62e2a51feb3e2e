/*
 * Moves two ice creams between hands by changing their parents, so that they follow the hands'
 * animation with no update of their own. Two timers set at the start drive it: the first puts both
 * into the mascot's hands, the second gives one to each animal.
 */
#include "game/shell/intro/intro_icecream_controller.h"

namespace {

void Attach(SceneObject& icecream, SceneObject& hand) {
  // The parent comes first, because the zeros below are relative to it and put the ice cream
  // exactly on the hand.
  icecream.SetParent(&hand);
  icecream.SetLocalPosition(Vec3(0));
  icecream.SetLocalEulerAngles(Vec3(0));
}

}  // namespace

void IntroIcecreamController::Describe(Type<IntroIcecreamController>& type) {
  using Self = IntroIcecreamController;
  type.Field("tumboTakeIcecreamTime", &Self::tumboTakeIcecreamTime)
      .Field("TumboGiveIcecreamTime", &Self::TumboGiveIcecreamTime)
      .Field("icecreamForPig", &Self::icecreamForPig)
      .Field("icecreamForHippo", &Self::icecreamForHippo)
      .Field("tumboLeftHand", &Self::tumboLeftHand)
      .Field("tumboRightHand", &Self::tumboRightHand)
      .Field("pigHand", &Self::pigHand)
      .Field("hippoHand", &Self::hippoHand)
      .Method("AttachToTumboHand", &Self::AttachToTumboHand)
      .Method("AttachToAnimalHand", &Self::AttachToAnimalHand);
}

void IntroIcecreamController::Start() {
  Invoke("AttachToTumboHand", tumboTakeIcecreamTime);
  // Both delays count from the start, so this one has to be the longer for the animals to end up
  // with the ice creams.
  Invoke("AttachToAnimalHand", TumboGiveIcecreamTime);
}

void IntroIcecreamController::AttachToTumboHand() {
  Attach(*icecreamForPig, *tumboRightHand);
  Attach(*icecreamForHippo, *tumboLeftHand);
}

void IntroIcecreamController::AttachToAnimalHand() {
  Attach(*icecreamForPig, *pigHand);
  Attach(*icecreamForHippo, *hippoHand);
}
