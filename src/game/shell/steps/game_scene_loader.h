#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/shell/steps/scene_type.h"

/// Loads a step's level behind the loading animation, with touches off, and switches to the step when
/// it is there. It stands on the step manager's object, so one lasts the whole run.
class GameSceneLoader : public Component {
 public:
  static std::string GetLevelName(SceneType sceneType);

  static void LoadScene(SceneType sceneType);
  /// From `LoadScene` until the new level is handed back; the loading animation plays out after that.
  static bool IsLoadingLevel() { return loadingLevel; }

  static void LoadParentsPage(bool isLandscape);
  static void LoadParentsPageLandscape() { LoadParentsPage(true); }
  static void LoadParentsPagePortrait() { LoadParentsPage(false); }

 private:
  void Start() override;

  static void Load(SceneType sceneType, std::string level);
  static void OnLoadSequenceComplete();
  static void OnLoadAnimationOutComplete();

  static inline SceneType nextSceneType = SceneType::None;
  static inline bool loadingLevel = false;
  static inline std::string waitingLevel;  // asked for while the last load's animation was playing out
};
