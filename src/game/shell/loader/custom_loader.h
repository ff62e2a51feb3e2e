#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Changes the level behind a loading animation. It comes with the level "icecreamloader" and lives for
/// one load. Its object's default clip calls `OnAnimatedIn` once it covers the screen, is held there
/// during the load, and calls `OnAnimatedOut` at its end.
class CustomLoader : public Component {
 public:
  /// Not in the order of a load, which passes `LoadingOverlay` before `LoadingAtlases`.
  enum class State { AnimatingIn, LoadingEmpty, LoadingScene, LoadingAtlases, LoadingOverlay, AnimatingOut };
  BOOST_DESCRIBE_NESTED_ENUM(State, AnimatingIn, LoadingEmpty, LoadingScene, LoadingAtlases, LoadingOverlay,
                             AnimatingOut)

  static void Describe(Type<CustomLoader>& type);

  /// Ignored while a load runs.
  static void LoadScene(const std::string& sceneName);
  /// From `LoadScene` until the animation has played out.
  static bool IsLoading() { return loading; }
  static const std::string& GetLoadingScene() { return nextScene; }

  // In the order in which they are raised.
  static inline Event<CustomLoader&> OnStartLoadSequence;
  static inline Event<CustomLoader&> OnLoadAnimationInComplete;
  static inline Event<float> OnLoadingProgress;               // each frame; the last report is 1
  static inline Event<CustomLoader&> OnLoadAdditionalScenes;  // levels added now are waited for
  static inline Event<CustomLoader&> OnLoadSequenceComplete;
  static inline Event<CustomLoader&> OnLoadAnimationOutComplete;

  /// One more thing to wait for, in levels that have texture loaders.
  static inline std::function<bool()> externalLoadCompleteCheck;

 private:
  void Start() override;
  void OnDestroy() override;

  void OnAnimatedIn();
  void OnAnimatedOut();
  Routine ChangeLevel();
  Routine StartLoadScene();

  static inline std::string nextScene;
  static inline bool loading = false;

  State state = State::AnimatingIn;
};
