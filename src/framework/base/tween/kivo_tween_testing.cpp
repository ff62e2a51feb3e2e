/*
 * Exposes two test components by name and turns their settings into tween calls. Each `RunTest`
 * builds a `Timing` without a callback from the shared duration and ease, then switches on its own
 * `testType`. The space setting counts only for a move. The rectangle variant can also stop what
 * it has queued.
 */
#include "framework/base/tween/kivo_tween_testing.h"

#include "engine/ui/rect_transform.h"
#include "framework/base/tween/kivo_tween_transform.h"

namespace Kivo::Base {

using namespace KivoTweenTransform;

void KivoTweenTesting::Describe(Type<KivoTweenTesting>& type) {
  type.Field("testSpaceType", &KivoTweenTesting::testSpaceType)
      .Field("testValue", &KivoTweenTesting::testValue)
      .Field("testDuration", &KivoTweenTesting::testDuration)
      .Field("testMagnitudeForShake", &KivoTweenTesting::testMagnitudeForShake)
      .Field("easeType", &KivoTweenTesting::easeType);
  // A pointer to a virtual method reaches the override of the actual object, so one entry serves
  // both variants.
  type.Method("RunTest", &KivoTweenTesting::RunTest);
}

void KivoTweenTransformTesting::Describe(Type<KivoTweenTransformTesting>& type) {
  type.Base<KivoTweenTesting>().Field("testType", &KivoTweenTransformTesting::testType);
}

void KivoTweenTransformTesting::RunTest() {
  const Timing timing(testDuration, easeType);
  switch (testType) {
    case TestType::MOVEMENT:
      return testSpaceType == Space::Self ? KivoMoveLocal(Object(), testValue, timing)
                                          : KivoMove(Object(), testValue, timing);
    case TestType::SCALE:
      return KivoScale(Object(), testValue, timing);
    case TestType::ROTATION:
      return KivoRotate(Object(), testValue, timing);
    case TestType::SHAKE:
      // The ease plays no part here, as this overload takes none.
      return KivoShake(Object(), KivoTweenAxis::Horizontal, testDuration, testMagnitudeForShake);
  }
}

void KivoTweenRectTesting::Describe(Type<KivoTweenRectTesting>& type) {
  type.Base<KivoTweenTesting>().Field("testType", &KivoTweenRectTesting::testType);
  type.Method("StopCurrent", &KivoTweenRectTesting::StopCurrent)
      .Method("StopAll", &KivoTweenRectTesting::StopAll);
  type.Check(&KivoTweenRectTesting::CheckRect);
}

void KivoTweenRectTesting::RunTest() {
  // Dereferenced without a test, so it relies on the `RectTransform` that `CheckRect` demands.
  RectTransform& rect = *Get<RectTransform>();
  const Timing timing(testDuration, easeType);
  // Drops z: (3, 4, 5) becomes (3, 4). Only a rotation below uses all three components, and a
  // world move therefore heads for z = 0.
  const Vec2 flat = testValue;
  switch (testType) {
    case KivoTweenMotionType::NONE:
      return;
    case KivoTweenMotionType::MOVE:
      return testSpaceType == Space::Self ? KivoMoveLocal(rect, flat, timing)
                                          : KivoMove(rect, Vec3(flat, 0), timing);
    case KivoTweenMotionType::SCALE:
      return KivoScale(rect, flat, timing);
    case KivoTweenMotionType::ROTATE:
      return KivoRotate(rect, testValue, timing);
    case KivoTweenMotionType::SHAKE:
      // The ease comes before the magnitude in this overload, whereas the one for plain objects
      // has no ease.
      return KivoShake(rect, KivoTweenAxis::Horizontal, testDuration, easeType, testMagnitudeForShake);
  }
}

// The qualification is needed: inside the class the bare name finds this method, which takes no
// argument. The same holds for `StopAll`.
void KivoTweenRectTesting::StopCurrent() { KivoTweenTransform::StopCurrent(Object()); }

void KivoTweenRectTesting::StopAll() { KivoTweenTransform::StopAll(Object()); }

void KivoTweenRectTesting::CheckRect() const {
  if (!Get<RectTransform>()) throw ContentError("needs a RectTransform on its object");
}

}  // namespace Kivo::Base
