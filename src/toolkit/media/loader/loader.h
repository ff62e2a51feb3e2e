#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

/// The toolkit's way to change the level behind a curtain. It comes with the level `loadingSceneName` and
/// lives for one load. The default clip of its object's `Animation` calls `OnAnimatedIn` when the screen is
/// covered, where it is held, and `OnAnimatedOut` when the screen is free again.
class Loader : public Component {
 public:
  enum class State {
    AnimatingIn,
    LoadingEmpty,
    LoadingScene,
    LoadingAtlases,
    LoadingAdditional,
    AnimatingOut
  };
  BOOST_DESCRIBE_NESTED_ENUM(State, AnimatingIn, LoadingEmpty, LoadingScene, LoadingAtlases,
                             LoadingAdditional, AnimatingOut)
  using ExternalLoadCompleteCheck = std::function<bool()>;

  static void Describe(Type<Loader>& type);

  /// There is no queue: it is ignored while `IsLoading`.
  static void LoadScene(const std::string& sceneName);
  static bool IsLoading() { return loading; }
  /// The level last asked for, also after it has come.
  static const std::string& GetLoadingScene() { return nextScene; }

  static inline bool useASync = true;
  static inline std::string loadingSceneName = "loader";
  /// Asked only in levels that have a `SpriteTextureLoader`.
  static inline ExternalLoadCompleteCheck externalLoadCompleteCheck;

  /// In the order in which they are raised. Levels added at the third are waited for.
  static inline Event<Loader&> OnStartLoadSequence, OnLoadAnimationInComplete, OnLoadAdditionalScenes,
      OnLoadSequenceComplete, OnLoadAnimationOutComplete;

 private:
  void Start() override;
  void Update() override;
  void CheckAnimation() const;

  void OnAnimatedIn();
  Routine UncoverWhenReady();
  void OnAnimatedOut();

  static inline std::string nextScene;
  static inline bool loading = false;

  State state = State::AnimatingIn;
};
