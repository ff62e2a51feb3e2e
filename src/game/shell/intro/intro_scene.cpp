/*
 * Runs the title screen from its opening to the step into the shop. `InitializeScene` starts the
 * music, sets up the interface and books the camera move and the bus sound. The start button stays
 * deaf until `OnTumboWave`, which also lets the cross promotion in. A touch that counts then takes
 * the promotion out, fades the music and goes to the next scene.
 */
#include "game/shell/intro/intro_scene.h"

#include "framework/base/kivo_base.h"
#include "framework/crosspromotion/cp_controller.h"
#include "game/shell/bridge/intro_scene_messenger.h"
#include "game/shell/intro/intro_back_ground.h"
#include "game/shell/intro/intro_start_screen.h"
#include "game/shell/save/reset_button.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/steps/camera_helper.h"
#include "game/shell/steps/scene_step_manager.h"
#include "game/shell/ui/in_game_ui.h"
#include "toolkit/interaction/touch/input_detector.h"

using Kivo::Base::KivoBase;
using Kivo::CrossPromotion::CPController;

namespace {

constexpr float kMusicFadeInTime = 3;
constexpr float kMusicFadeOutTime = 1;
constexpr float kStartScreenFadeTime = 1.5F;
constexpr float kFocusTime = 2;

}  // namespace

void IntroScene::Describe(Type<IntroScene>& type) {
  type.Base<GameScene>()
      .Field("focusCamera", &IntroScene::focusCamera)
      .Field("focusDelay", &IntroScene::focusDelay)
      .Field("busSoundDelay", &IntroScene::busSoundDelay)
      .Field("resetButton", &IntroScene::resetButton)
      .Field("backGround", &IntroScene::backGround)
      .Field("startButton", &IntroScene::startButton)
      .Field("startScreen", &IntroScene::startScreen)
      .Field("OnTumboWaveHandle", &IntroScene::OnTumboWaveHandle)
      .Field("OnStartButtonHandle", &IntroScene::OnStartButtonHandle)
      .Method("FocusCamera", &IntroScene::FocusCamera)
      .Method("PlayBusComeSound", &IntroScene::PlayBusComeSound)
      .Method("OnTumboWave", &IntroScene::OnTumboWave);
}

void IntroScene::InitializeScene() {
  SoundManager::Play("music", "intro", 1, true, kMusicFadeInTime);
  InGameUI::HideUIButton(UIButtonType::Home, true);
  InGameUI::GetPageHelper()->Initialize(PaginaterType::None, 2, 0, 1);
  Invoke("FocusCamera", focusDelay);
  Invoke("PlayBusComeSound", busSoundDelay);

  // With no scene before this one the opening picture fades away. On a return from another scene
  // it is removed at once.
  if (SceneStepManager::GetPreviousSceneType() == SceneType::None) {
    startScreen->FadeOut(kStartScreenFadeTime);
  } else {
    startScreen->DisableStartScreen();
  }
  // The exchange gives the old value and clears the flag, which is static and so outlasts this
  // scene. The first entry leaves the promotion to `OnTumboWave`, and later ones show it
  // immediately.
  if (!std::exchange(isFirstRun, false)) CPController::ShowCrossPromotionInstant();
}

void IntroScene::FocusCamera() { CameraHelper::MoveCamera(*Camera::Main(), *focusCamera, kFocusTime); }

void IntroScene::PlayBusComeSound() { SoundManager::PlayOneShot("buscome"); }

void IntroScene::OnTumboWave() {
  EnableStartButton();
  OnTumboWaveHandle.Raise();
  BringInParentsCorner();
  // On a slow start the corner is not there yet.
  IntroSceneMessenger::OnFrameworkLoaded.Subscribe(this, &IntroScene::BringInParentsCorner);
}

void IntroScene::BringInParentsCorner() {
  // Both the wave and the loading of the framework lead here, and either may find the framework's
  // own screen open.
  if (!KivoBase::IsOnScreen()) CPController::AnimateCrossPromotionIn();
}

void IntroScene::EnableStartButton() {
  startButton->OnTouch.Subscribe(this, &IntroScene::OnStartButtonTouch);
}

void IntroScene::OnStartButtonTouch() {
  // A touch refused here changes nothing, so the button still works once that screen is gone.
  if (KivoBase::IsOnScreen()) return;
  // Without this, a framework that finishes loading late would bring the promotion back in after
  // it was sent out.
  IntroSceneMessenger::OnFrameworkLoaded.UnsubscribeAll(this);
  CPController::AnimateCrossPromotionOut();
  OnStartButtonHandle.Raise();
  SoundManager::Stop("music", SoundManager::kAnyDictionary, kMusicFadeOutTime);
  SceneStepManager::GoToScene(SceneType::IcecreamScene, 0);
}
