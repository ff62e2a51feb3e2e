/*
 * Carries one level change from request to finish. `LoadScene` only notes the target and adds the
 * loader's level, whose animation then calls `OnAnimatedIn`. That holds the clip and starts
 * `ChangeLevel`, which goes through the empty level, the target, added levels and textures.
 * Letting the clip run on leads to `OnAnimatedOut`, which frees the loader for the next request.
 */
#include "game/shell/loader/custom_loader.h"

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/scene/levels.h"
#include "toolkit/interaction/animation/animation_helper.h"
#include "toolkit/interaction/audio/music_manager.h"
#include "toolkit/media/atlas/sprite_texture_loader.h"

namespace {

/// Always takes a frame, so that a load asked for just now is seen.
Routine WaitForLevelLoads() {
  do {
    co_await NextFrame();
  } while (Levels::IsLoading());
}

}  // namespace

void CustomLoader::Describe(Type<CustomLoader>& type) {
  type.State("state", &CustomLoader::state)
      .Method("OnAnimatedIn", &CustomLoader::OnAnimatedIn)
      .Method("OnAnimatedOut", &CustomLoader::OnAnimatedOut);
}

void CustomLoader::LoadScene(const std::string& sceneName) {
  // The flag and the target are static, because they are needed before any loader object exists.
  if (loading) return;
  nextScene = sceneName;
  loading = true;
  Levels::LoadAsync("icecreamloader", LoadMode::Additive);
}

void CustomLoader::Start() {
  Log::Info("Start loader");
  OnStartLoadSequence.Raise(*this);
  // The loads of "empty" and of the target would otherwise take the curtain, and the routine
  // running on it, away.
  Object().KeepAcrossLoads();
  Get<Animation>()->Play();
  Get<Animation>()->Sample();
}

// Covers the case that the loader goes away before `ChangeLevel` has uncovered the picture.
void CustomLoader::OnDestroy() { Rendering::Uncover(); }

void CustomLoader::OnAnimatedIn() {
  // Speed 0 freezes the clip while it hides the screen. `ChangeLevel` sets it back to 1.
  AnimationHelper::SetPlaySpeed(*Get<Animation>(), 0);
  state = State::LoadingEmpty;
  // Nothing under the curtain can be seen until it opens.
  Rendering::Cover(GetInChildren<Camera>()->depth);
  MusicManager::StartMusicFor(nextScene);
  OnLoadAnimationInComplete.Raise(*this);
  StartRoutine(ChangeLevel());
}

void CustomLoader::OnAnimatedOut() {
  // Cleared before the event, so that a listener can already ask for the next load.
  loading = false;
  OnLoadAnimationOutComplete.Raise(*this);
  Object().Destroy();
}

Routine CustomLoader::ChangeLevel() {
  // By way of an empty level, so that the old and the new are never in memory together.
  Levels::Load("empty");
  co_await WaitForLevelLoads();

  state = State::LoadingScene;
  co_await StartLoadScene();

  state = State::LoadingOverlay;
  OnLoadAdditionalScenes.Raise(*this);
  co_await WaitForLevelLoads();

  state = State::LoadingAtlases;
  co_await NextFrame();
  co_await SpriteTextureLoader::WaitForAll(&externalLoadCompleteCheck);

  state = State::AnimatingOut;
  Rendering::Uncover();
  AnimationHelper::SetPlaySpeed(*Get<Animation>(), 1);
  OnLoadSequenceComplete.Raise(*this);
}

Routine CustomLoader::StartLoadScene() {
  const auto load = Levels::LoadAsync(nextScene);
  while (!load->isDone) {
    OnLoadingProgress.Raise(load->progress);
    co_await NextFrame();
  }
  // The loop ends without reporting once the load is done, so the final 1 is sent here.
  OnLoadingProgress.Raise(1);
}
