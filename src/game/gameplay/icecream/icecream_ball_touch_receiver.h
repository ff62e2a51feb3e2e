#pragma once

#include "toolkit/interaction/touch/input_detector.h"

/// Marks a ball's 3D collider, and passes on the touches of the detector beside it.
class IcecreamBallTouchReceiver : public Component {
 public:
  void EnableTouch() { enableTouch = true; }
  void DisableTouch() { enableTouch = false; }

  InputDetector::TouchEvent OnBallTouch;

 private:
  void Awake() override {
    Get<InputDetector>()->OnTouch.Subscribe(this, &IcecreamBallTouchReceiver::OnTouch);
  }
  void OnTouch(const InputDetectorTouch& touch) {
    if (enableTouch) OnBallTouch.Raise(touch);
  }

  bool enableTouch = false;
};
