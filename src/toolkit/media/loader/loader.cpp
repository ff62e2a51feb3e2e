/*
 * Runs one level change as a sequence of states. `LoadScene` brings in the level with the curtain,
 * whose animation callbacks mark the covered and the free screen; between them `Update` steps
 * through the empty level, the wanted level and the additional ones, and a routine waits for the
 * atlases.
 */
#include "toolkit/media/loader/loader.h"

#include <utility>

#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/scene/levels.h"
#include "toolkit/interaction/animation/animation_helper.h"
#include "toolkit/interaction/audio/music_manager.h"
#include "toolkit/media/atlas/sprite_texture_loader.h"

namespace {

void LoadLevel(const std::string& name, LoadMode mode) {
  if (Loader::useASync) {
    Levels::LoadAsync(name, mode);
  } else {
    Levels::Load(name, mode);
  }
}

}  // namespace

void Loader::Describe(Type<Loader>& type) {
  type.State("state", &Loader::state)
      .Method("OnAnimatedIn", &Loader::OnAnimatedIn)
      .Method("OnAnimatedOut", &Loader::OnAnimatedOut)
      .Check(&Loader::CheckAnimation);
}

void Loader::CheckAnimation() const {
  if (!Get<Animation>()) throw ContentError("it needs an Animation on its object");
}

void Loader::LoadScene(const std::string& sceneName) {
  // Sets the flag and tests its old value in one step, so a second request returns before it can
  // replace `nextScene`.
  if (std::exchange(loading, true)) return;
  nextScene = sceneName;
  LoadLevel(loadingSceneName, LoadMode::Additive);
}

void Loader::Start() {
  Log::Info("Start loader");
  OnStartLoadSequence.Raise(*this);
  // The object must survive the loads of the empty and the wanted level, or the sequence would
  // stop halfway.
  Object().KeepAcrossLoads();
  Animation& curtain = *Get<Animation>();
  curtain.Play();
  curtain.Sample();
}

void Loader::OnAnimatedIn() {
  // Speed 0 holds the clip while the screen is covered; `UncoverWhenReady` sets it back to 1.
  AnimationHelper::SetPlaySpeed(*Get<Animation>(), 0);
  state = State::LoadingEmpty;
  MusicManager::StartMusicFor(nextScene);
  OnLoadAnimationInComplete.Raise(*this);
  Levels::Load("empty");
}

void Loader::Update() {
  // Each step waits here for the levels requested in the one before, including those that
  // subscribers of `OnLoadAdditionalScenes` have added.
  if (Levels::IsLoading()) return;
  if (state == State::LoadingEmpty) {
    state = State::LoadingScene;
    LoadLevel(nextScene, LoadMode::Replace);
  } else if (state == State::LoadingScene) {
    state = State::LoadingAdditional;
    OnLoadAdditionalScenes.Raise(*this);
  } else if (state == State::LoadingAdditional) {
    state = State::LoadingAtlases;
    StartRoutine(UncoverWhenReady());
  }
}

Routine Loader::UncoverWhenReady() {
  co_await NextFrame();
  co_await SpriteTextureLoader::WaitForAll(&externalLoadCompleteCheck);
  state = State::AnimatingOut;
  AnimationHelper::SetPlaySpeed(*Get<Animation>(), 1);
  OnLoadSequenceComplete.Raise(*this);
}

void Loader::OnAnimatedOut() {
  // Cleared before the event is raised, so that a subscriber can call `LoadScene` from it.
  loading = false;
  OnLoadAnimationOutComplete.Raise(*this);
  Object().Destroy();
}
