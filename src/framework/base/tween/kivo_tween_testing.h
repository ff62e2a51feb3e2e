/*
 * Declares an abstract component that holds the settings of a trial tween, and two variants that
 * turn them into requests, one for plain objects and one for rectangles.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "framework/base/tween/kivo_tween_motion.h"

namespace Kivo::Base {

/// The settings of a tween that a level tries out; calling "RunTest" queues it.
class KivoTweenTesting : public Component {
 public:
  enum class Space { Self, World };
  BOOST_DESCRIBE_NESTED_ENUM(Space, Self, World)

  static void Describe(Type<KivoTweenTesting>& type);

  virtual void RunTest() = 0;

 protected:
  Space testSpaceType = Space::Self;
  // The target, read by test type as a position, a scale or size, or Euler angles. A shake ignores
  // it.
  Vec3 testValue{0};
  float testDuration = 1;  // seconds
  float testMagnitudeForShake = 1;
  KivoTweenEaseType easeType = KivoTweenEaseType::LinearNone;
};

class KivoTweenTransformTesting : public KivoTweenTesting {
 public:
  enum class TestType { MOVEMENT, SCALE, ROTATION, SHAKE };
  BOOST_DESCRIBE_NESTED_ENUM(TestType, MOVEMENT, SCALE, ROTATION, SHAKE)

  static void Describe(Type<KivoTweenTransformTesting>& type);

  void RunTest() override;

 private:
  TestType testType = TestType::MOVEMENT;
};

/// For an object with a `RectTransform`.
class KivoTweenRectTesting : public KivoTweenTesting {
 public:
  static void Describe(Type<KivoTweenRectTesting>& type);

  // Replaces the base's default of 1; a derived class cannot name a base's field in its
  // initializer list, hence the assignment.
  KivoTweenRectTesting() { testMagnitudeForShake = 10; }

  void RunTest() override;
  void StopCurrent();
  void StopAll();

 private:
  void CheckRect() const;

  // Shares the enum of the motions themselves, so `NONE` can be chosen and queues nothing.
  KivoTweenMotionType testType = KivoTweenMotionType::MOVE;
};

}  // namespace Kivo::Base
