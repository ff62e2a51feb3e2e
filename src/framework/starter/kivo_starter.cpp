/*
 * Drives the first level from splash to release. `Awake` prepares the player, `Start` runs the
 * platform steps, and their event starts the splash. When the splash ends, the next level is
 * loaded and the starter turns `Idle`; from there nothing moves until `Release` is called.
 * Releasing fades the background, unloads the starter's level and then publishes
 * `OnReleaseComplete`.
 */
#include "framework/starter/kivo_starter.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_listener.h"
#include "engine/core/application.h"
#include "engine/scene/levels.h"
#include "framework/starter/kivo_starter_build_platform_specification.h"
#include "framework/starter/kivo_starter_log_helper.h"
#include "framework/starter/kivo_starter_player.h"

namespace Kivo::Starter2 {

namespace {

constexpr char kLevelName[] = "KivoStarter";
constexpr float kBackgroundFadeDuration = 1.6F;  // seconds

std::string NextLevel() {
  const std::vector<std::string> order = Levels::Order();
  const auto starter = std::ranges::find(order, kLevelName);
  // The distance is 0 if the starter's level is not listed and 1 if it is the last. Both throw, so
  // `starter[1]` below is within the order.
  if (order.end() - starter < 2) throw ContentError("no level follows \"{}\" in the level order", kLevelName);
  return starter[1];
}

}  // namespace

void KivoStarter::Describe(Type<KivoStarter>& type) {
  type.Field("audioListener", &KivoStarter::audioListener)
      .Field("player", &KivoStarter::player)
      .Field("backgroundFader", &KivoStarter::backgroundFader)
      .Field("buildPlatformSpecification", &KivoStarter::buildPlatformSpecification)
      .State("state", &KivoStarter::state);
}

void KivoStarter::Awake() {
  if (instance) {
    KivoStarterLogHelper::LogError("More than one KivoStarter instance detected. Quitting.");
    SetEnabled(false);
    return Application::Quit();
  }
  KivoStarterLogHelper::Log("Initializing.");
  instance = this;
  // Stays `Busy` through the splash and the load; `LoadNextSceneRoutine` sets it back.
  state = KivoStarterState::Busy;
  player->Initialize();
  player->OnComplete.Subscribe(this, &KivoStarter::HandleOnPlayerComplete);
}

void KivoStarter::Start() {
  KivoStarterLogHelper::Log("Starting build platform specification.");
  // Subscribe before `Initialize`, which raises this event within the call when there is no
  // expansion file to wait for.
  buildPlatformSpecification->OnProcessBuildPlatformPostSteps.Subscribe(
      this, &KivoStarter::BuildPlatformSpecification_OnProcessBuildPlatformPostSteps);
  buildPlatformSpecification->Initialize();
}

void KivoStarter::BuildPlatformSpecification_OnProcessBuildPlatformPostSteps() {
  KivoStarterLogHelper::Log("Playing.");
  player->Play();
}

void KivoStarter::HandleOnPlayerComplete() {
  audioListener->SetEnabled(false);
  StartRoutine(LoadNextSceneRoutine());
}

Routine KivoStarter::LoadNextSceneRoutine() {
  KivoStarterLogHelper::Log("Loading the next scene.");
  const auto load = Levels::LoadAsync(NextLevel(), LoadMode::Succeed);
  while (!load->isDone) co_await NextFrame();
  state = KivoStarterState::Idle;
  KivoStarterLogHelper::Log("Loading completed. Waiting to be released.");
}

void KivoStarter::Release() {
  // Tests and sets the flag in one step, so a second call cannot start a second fade and unload.
  if (std::exchange(isReleasePending, true)) return KivoStarterLogHelper::Log("Release is already pending.");
  KivoStarterLogHelper::Log("Trying to release.");
  StartRoutine(ReleaseRoutine());
}

Routine KivoStarter::ReleaseRoutine() {
  if (state != KivoStarterState::Idle) co_await NextFrame();
  KivoStarterLogHelper::Log("Releasing.");
  state = KivoStarterState::Releasing;
  backgroundFader->FadeOut(kBackgroundFadeDuration, HandleOnBackgroundFadeOutComplete);
  OnReleaseStart.Raise();
}

void KivoStarter::HandleOnBackgroundFadeOutComplete() {
  KivoStarterLogHelper::Log("Background fade out complete.");
  // This handler and the next are static because the unload takes this component away with its
  // level.
  Levels::OnUnloaded.Subscribe(HandleOnSceneUnloaded);
  Levels::Unload(kLevelName);
}

void KivoStarter::HandleOnSceneUnloaded(const std::string& level) {
  // The event reports other levels as well, and the subscription must last until the starter's own
  // is gone.
  if (level != kLevelName) return;
  Levels::OnUnloaded.Unsubscribe(HandleOnSceneUnloaded);
  KivoStarterLogHelper::Log("Release complete.");
  // The event is emptied before it is published, so a handler that subscribes during the
  // publishing is kept for the next release instead of being dropped with the old ones.
  std::exchange(OnReleaseComplete, {}).Publish();
}

}  // namespace Kivo::Starter2
