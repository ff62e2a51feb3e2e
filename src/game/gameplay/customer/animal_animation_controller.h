#pragma once

#include <string_view>

#include "engine/core/event.h"

class Animator;

/// Names the states of a customer's animator, feeds its random idling and runs its sideways leans. While a
/// lean runs, requests for other states are dropped. Without an animator nothing plays.
class AnimalAnimationController {
 public:
  explicit AnimalAnimationController(Animator* player = nullptr);

  /// Once a frame.
  void Update();
  void DisableRandomAnimation();

  void Idle() { CrossFade("Idle"); }
  void Walk() { CrossFade("Walk"); }
  /// Walk is a side-step to the customer's own left (+x); -1 plays it backwards, for the way back.
  void SetWalkDirection(float direction) { SetParameter("walkDirection", direction); }
  void Turn() { CrossFade("Turn"); }
  void Hello() { CrossFade("Hello"); }
  void SeeFirstBall() { CrossFade("FirstBall"); }
  /// Only out of idling. `index` is 1 or 2.
  void Amazing(int index);
  void Jump() { CrossFade("Jump"); }
  void Sad() { CrossFade("Sad"); }
  /// Plays even during a lean, and raises no event.
  void Cheer();
  void Eat();
  void LickLips(bool burp);
  void Pay() { CrossFade("Pay"); }
  void Byebye() { CrossFade("Byebye"); }

  /// These slide the animator's object to the local x `distance`, or back to 0.
  void LeanToLeft(float distance);
  void LeanToRight(float distance);
  void LeanBack();
  /// The lean ends after `time` seconds.
  void Wait(float time);

  Event<> OnAnimationStart;
  Event<> OnLeanFinish;

 private:
  void CrossFade(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  void SetParameter(std::string_view name, float value);
  void ChangeRandomValue();
  void StartLean(std::string_view state, float x, float time, int poseLayer);
  void ChangeToLayer();

  Ref<Animator> animator;
  bool enableRandomAnimation = true;
  float changeRandomTime = 0;
  bool leaning = false;
  bool waiting = false;
  float countDown = 0;
  int targetLayer = 0;  // the pose that holds once the lean has ended; 0 for none
};
