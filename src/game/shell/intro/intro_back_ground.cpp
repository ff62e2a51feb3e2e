/*
 * Sets the x scale of the scenery from the screen's aspect, leaving y and z as they were.
 */
#include "game/shell/intro/intro_back_ground.h"

#include <cmath>

#include "engine/core/screen.h"

namespace {

constexpr float kNarrowAspect = 9.F / 16;
constexpr float kWideAspect = 3.F / 4;

}  // namespace

void IntroBackGround::Describe(Type<IntroBackGround>& type) {
  type.Field("backGround", &IntroBackGround::backGround)
      .Field("minWidth", &IntroBackGround::minWidth)
      .Field("maxWidth", &IntroBackGround::maxWidth);
}

void IntroBackGround::Awake() {
  SceneObject& stretched = backGround ? *backGround : Object();
  Vec3 scale = stretched.LocalScale();
  // The factor is not clamped: 2:3 gives about 0.56, and a screen narrower than 9:16 goes below
  // `minWidth`.
  scale.x = std::lerp(minWidth, maxWidth, (Screen::Aspect() - kNarrowAspect) / (kWideAspect - kNarrowAspect));
  stretched.SetLocalScale(scale);
}
