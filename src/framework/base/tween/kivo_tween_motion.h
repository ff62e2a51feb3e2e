#pragma once

#include <boost/describe/enum.hpp>
#include <functional>

#include "engine/scene/component.h"
#include "framework/base/tween/kivo_tween_easing.h"

class RectTransform;

namespace Kivo::Base {

BOOST_DEFINE_ENUM_CLASS(KivoTweenMotionType, NONE, MOVE, SCALE, ROTATE, SHAKE)
enum class KivoTweenMotionSpace { NONE, LOCAL, GLOBAL };
/// `RECT` drives a rectangle's anchored position and size in place of local position and scale.
enum class KivoTweenMotionTransformType { NONE, RECT, GENERAL };
enum class KivoTweenAxis { Horizontal, Vertical };

/// One request to move, scale, turn or shake an object.
struct KivoTweenMotionParams {
  KivoTweenMotionType motionType = KivoTweenMotionType::NONE;
  KivoTweenMotionSpace motionSpace = KivoTweenMotionSpace::NONE;
  KivoTweenMotionTransformType transformType = KivoTweenMotionTransformType::GENERAL;
  Vec3 targetVector{0};
  float duration = 1;  // seconds of game time
  KivoTweenEaseType easeType = KivoTweenEaseType::LinearNone;
  std::function<void()> onMotionFinished;          // may be empty
  KivoTweenAxis axis = KivoTweenAxis::Horizontal;  // of a shake
  float magnitude = 0;
};

/// Carries out one request; it is on the object only for so long.
class KivoTweenMotion : public Component {
 public:
  /// The first step is taken within this call, and `onMotionFinished` comes a frame after the last.
  /// A motion halts for good when its object is, or becomes, inactive.
  void Run(const KivoTweenMotionParams& request, std::function<void()> onMotionFinished);
  void Stop() { StopAllRoutines(); }

 protected:
  /// The progress a frame later.
  float Advanced(float progress) const;
  float Eased(float progress) const {
    return KivoTweenEasing::GetEasingFactor(param.easeType, progress, 0, 1, 1);
  }

  /// Null unless the request is for a rectangle.
  RectTransform* TargetRect() const;

  KivoTweenMotionParams param;

 private:
  virtual Vec3 Value() const = 0;
  virtual void Apply(Vec3 value) = 0;
  /// Eases from the present value to the target.
  virtual Routine Steps();

  Routine Play(std::function<void()> onMotionFinished);
};

class KivoTweenMoveMotion : public KivoTweenMotion {
 protected:
  Vec3 Value() const override;
  void Apply(Vec3 value) override;
};

class KivoTweenScaleMotion : public KivoTweenMotion {
  Vec3 Value() const override;
  void Apply(Vec3 value) override;
};

/// Blends each Euler angle, from its value between 0 and 360, without taking the shorter way round.
class KivoTweenRotateMotion : public KivoTweenMotion {
  Vec3 Value() const override { return Object().LocalEulerAngles(); }
  void Apply(Vec3 value) override { Object().SetLocalEulerAngles(value); }
};

/// Jitters along one axis, ever harder, dies away in its last quarter and ends where it began.
class KivoTweenShakeMotion : public KivoTweenMoveMotion {
  Routine Steps() override;
};

}  // namespace Kivo::Base
