/*
 * Turns a step or the parents' page into a level name and has `CustomLoader` load it. Input goes
 * off with the request and comes back when the loader's closing animation ends with no level
 * waiting. In between, the end of the load sequence sends `SceneStepManager` to the requested
 * step.
 */
#include "game/shell/steps/game_scene_loader.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/shell/loader/custom_loader.h"
#include "game/shell/steps/scene_step_manager.h"
#include "toolkit/interaction/touch/input_detector.h"

std::string GameSceneLoader::GetLevelName(SceneType sceneType) {
  // The intro is the exception to the naming rule. Otherwise a value called `ShopScene` would give
  // "shoplevel".
  return sceneType == SceneType::IntroScene ? "start"
                                            : ReplaceAll(ToLower(EnumName(sceneType)), "scene", "level");
}

void GameSceneLoader::LoadScene(SceneType sceneType) { Load(sceneType, GetLevelName(sceneType)); }

void GameSceneLoader::LoadParentsPage(bool isLandscape) {
  // `None` marks a level without a step, so `OnLoadSequenceComplete` enters none.
  Load(SceneType::None, isLandscape ? "CsParentsPageLandscape" : "CsParentsPagePortrait");
}

void GameSceneLoader::Start() {
  CustomLoader::OnLoadSequenceComplete.Subscribe(this, OnLoadSequenceComplete);
  CustomLoader::OnLoadAnimationOutComplete.Subscribe(this, OnLoadAnimationOutComplete);
  // The loader's own picture and curtain, read now on the workers, are ready for the first level change,
  // whose curtain would otherwise stall for a frame while they are read.
  if (!Resources::IsLoaded<SpriteCollection>("sprites/loader")) Texture::ReadAhead("texture/sprites/loader");
  if (!Resources::IsLoaded<Model>("model/ui/curtain")) Model::ReadAhead("model/ui/curtain");
}

void GameSceneLoader::Load(SceneType sceneType, std::string level) {
  nextSceneType = sceneType;
  loadingLevel = true;
  // A load under way is not interrupted. One level can wait, and a later request replaces it.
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
    // The exchange empties the waiting name as it is handed over, so the end of the next animation
    // does not load the level again. Input stays off through both loads.
    CustomLoader::LoadScene(std::exchange(waitingLevel, ""));
  }
}
