#pragma once

#include "engine/scene/listeners.h"
#include "game/shell/steps/game_scene.h"

class InputDetector;
class IntroBackGround;
class IntroStartScreen;
class ResetButton;

/// The title screen. Its start button opens the shop, once the mascot's animation has called `OnTumboWave`.
class IntroScene : public GameScene {
 public:
  static void Describe(Type<IntroScene>& type);

  void InitializeScene() override;
  void StartScene() override {}

  bool animateOutStartPoll() const { return true; }

 private:
  void FocusCamera();
  void PlayBusComeSound();
  void OnTumboWave();
  void BringInParentsCorner();
  void EnableStartButton();
  void OnStartButtonTouch();

  static inline bool isFirstRun = true;  // the title screen has not been entered yet

  Ref<Camera> focusCamera;
  float focusDelay = 0;     // seconds
  float busSoundDelay = 0;  // seconds
  Ref<ResetButton> resetButton;
  Ref<IntroBackGround> backGround;
  Ref<InputDetector> startButton;
  Ref<IntroStartScreen> startScreen;
  Listeners OnTumboWaveHandle;
  Listeners OnStartButtonHandle;  // only for a touch that counts
};
