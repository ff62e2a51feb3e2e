#include "game/shell/steps/game_scene_loader.h"

#include <utility>

#include "engine/core/text.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

std::string GameSceneLoader::GetLevelName(SceneType sceneType) {
  return sceneType == SceneType::IntroScene ? "start"
                                            : ReplaceAll(ToLower(EnumName(sceneType)), "scene", "level");
}

void GameSceneLoader::LoadScene(SceneType sceneType) { Load(sceneType, GetLevelName(sceneType)); }

void GameSceneLoader::LoadParentsPage(bool isLandscape) {
  Load(SceneType::None, isLandscape ? "CsParentsPageLandscape" : "CsParentsPagePortrait");
}

void GameSceneLoader::Start() {
  CustomLoader::OnLoadSequenceComplete.Subscribe(this, OnLoadSequenceComplete);
  CustomLoader::OnLoadAnimationOutComplete.Subscribe(this, OnLoadAnimationOutComplete);
}

void GameSceneLoader::Load(SceneType sceneType, std::string level) {
  nextSceneType = sceneType;
  loadingLevel = true;
  if (CustomLoader::IsLoading()) {
    waitingLevel = std::move(level);
  } else {
    CustomLoader::LoadScene(level);
  }
  InputDetector::ToggleInputHandling(false);
}

void GameSceneLoader::OnLoadSequenceComplete() {
  loadingLevel = false;
  if (nextSceneType != SceneType::None) SceneStepManager::GoToScene(nextSceneType, 0);
}

void GameSceneLoader::OnLoadAnimationOutComplete() {
  if (waitingLevel.empty()) {
    InputDetector::ToggleInputHandling(true);
  } else {
    CustomLoader::LoadScene(std::exchange(waitingLevel, ""));
  }
}
