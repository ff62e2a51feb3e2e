/*
 * Ties a step's presence in the step manager to its component's life.
 */
#include "game/shell/steps/game_scene.h"

#include "engine/render/camera.h"
#include "game/shell/steps/scene_step_manager.h"

void GameScene::Describe(Type<GameScene>& type) {
  type.Field("startCamera", &GameScene::startCamera).Field("sceneType", &GameScene::sceneType);
}

Camera* GameScene::GetStartCamera() const { return startCamera ? startCamera.Get() : Camera::Main(); }

// A derived class that overrides `Awake` or `OnDestroy` has to call this version too, or the
// manager is not told.
void GameScene::Awake() { SceneStepManager::RegisterScene(*this); }

void GameScene::OnDestroy() { SceneStepManager::RemoveScene(*this); }
