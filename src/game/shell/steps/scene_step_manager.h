#pragma once

#include <vector>

#include "game/shell/steps/game_scene.h"

/// Starts the game and switches from step to step. The first one lasts the whole run.
class SceneStepManager : public Component {
 public:
  static void Describe(Type<SceneStepManager>& type);

  static SceneStepManager* GetInsatnce() { return instance; }

  /// Enters the step and starts it once the main camera has moved onto its view, which takes
  /// `transsitionTime` seconds; 0.1 or less is at once. A step that is not loaded has its level loaded
  /// first. A switch cancels the camera move of an earlier one; during a level load it is dropped.
  static void GoToScene(SceneType sceneType, float transsitionTime);

  /// The first registered step of that type, or null.
  static GameScene* GetSceneByType(SceneType sceneType);
  /// The same, if it is of the class `Step`.
  template <class Step>
  static Step* GetSceneByType(SceneType sceneType) {
    return dynamic_cast<Step*>(GetSceneByType(sceneType));
  }

  /// Null while a level loads.
  static GameScene* GetCurrentScene() { return currentScene; }
  /// The same, if it is of the class `Step`.
  template <class Step>
  static Step* GetCurrentScene() {
    return dynamic_cast<Step*>(GetCurrentScene());
  }

  static SceneType GetPreviousSceneType() { return previousSceneType; }

  static void RegisterScene(GameScene& scene) { activeSceneList.push_back(&scene); }
  static void RemoveScene(GameScene& scene) { std::erase(activeSceneList, &scene); }

 private:
  void Awake() override;
  void Start() override;

  void InitializeGame() const;
  void StartGame();
  void OnUIButtonTouch(UIButtonType type);
  static void Enter(GameScene& scene, float transsitionTime);
  static void OnCameraMoveFinish();

  static inline Ref<SceneStepManager> instance;
  static inline Ref<GameScene> currentScene;
  static inline SceneType previousSceneType = SceneType::None;
  static inline std::vector<GameScene*> activeSceneList;
  static inline int switchCount = 0;

  Ref<GameScene> sceneToStart;
};
