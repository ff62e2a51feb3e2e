/*
 * Gates static events by a living messenger, and gives levels two of them as named methods.
 */
#include "game/shell/bridge/intro_scene_messenger.h"

void IntroSceneMessenger::CleanUp() {
  OnReachedIntroScene.Clear();
  OnFrameworkLoaded.Clear();
  OnStartingGame.Clear();
}

void IntroSceneMessenger::OnDestroy() {
  // A duplicate that goes away must not wipe the subscriptions of the current messenger.
  if (instance == this) CleanUp();
}

void IntroSceneMessenger::Raise(Event<>& event) {
  if (instance) event.Raise();
}

void IntroSceneRelay::Describe(Type<IntroSceneRelay>& type) {
  type.Method("ReachedIntroScene", &IntroSceneMessenger::ReachedIntroScene)
      .Method("StartingGame", &IntroSceneMessenger::StartingGame);
}
