#pragma once

#include <deque>

#include "framework/base/tween/kivo_tween_motion.h"

namespace Kivo::Base {

/// Runs the tween requests of its object, one after the other.
class KivoTweenObjManager : public Component {
 public:
  /// A request of the type `NONE` is ignored.
  void RunMotion(KivoTweenMotionParams motionParams);
  bool IsRunning() const { return motion.Get() != nullptr; }

  /// Leaves the object where it is and the request at the head of the queue. Nothing happens when idle.
  void Stop(bool fireOnFinishedEvent);
  /// Stops, and starts the next request.
  void StopCurrent(bool fireOnFinishedEvent);
  /// Stops, and drops the waiting requests.
  void StopAll(bool fireOnFinishedEvent);

 private:
  void RunStack();
  KivoTweenMotion& AddMotion(KivoTweenMotionType type);
  void RemoveMotion();

  std::deque<KivoTweenMotionParams> tweenMotionStack;  // the running request first
  Ref<KivoTweenMotion> motion;
};

}  // namespace Kivo::Base
