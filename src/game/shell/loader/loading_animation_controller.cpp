/*
 * Chooses one of two animations by the target level and uses its clip as a progress bar, with the
 * load's progress as its time.
 */
#include "game/shell/loader/loading_animation_controller.h"

#include "engine/animation/animation.h"
#include "game/shell/loader/custom_loader.h"

void LoadingAnimationController::Describe(Type<LoadingAnimationController>& type) {
  type.Field("icecream", &LoadingAnimationController::icecream)
      .Field("blender", &LoadingAnimationController::blender);
}

void LoadingAnimationController::Start() {
  CustomLoader::OnLoadingProgress.Subscribe(this, &LoadingAnimationController::OnLoadingProgress);
  // `LoadScene` sets the target before it asks for the loader's level, so it is known here.
  const bool toKitchen = CustomLoader::GetLoadingScene() == "kitchenlevel";
  loaderAnimaton = toKitchen ? blender : icecream;
  (toKitchen ? icecream : blender)->Object().SetActive(false);
}

void LoadingAnimationController::OnLoadingProgress(float progress) {
  if (!loaderAnimaton->IsPlaying("anim")) loaderAnimaton->Play("anim");
  AnimationState& state = *loaderAnimaton->State("anim");
  state.SetNormalizedTime(progress);
  loaderAnimaton->Sample();
  // Switched off after posing, so that the clip does not run on by itself between reports. The
  // next report starts it again above.
  state.enabled = false;
}
