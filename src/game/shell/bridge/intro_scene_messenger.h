#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

/// Three notifications around the title screen. They are passed on only while a messenger lives, and every
/// subscription ends with it.
class IntroSceneMessenger : public Component {
 public:
  static void ReachedIntroScene() { Raise(OnReachedIntroScene); }
  static void FrameworksAreLoaded() { Raise(OnFrameworkLoaded); }
  static void StartingGame() { Raise(OnStartingGame); }

  static void CleanUp();

  static inline Event<> OnReachedIntroScene;
  static inline Event<> OnFrameworkLoaded;
  static inline Event<> OnStartingGame;

 private:
  void Awake() override { BecomeInstance(instance); }
  void OnDestroy() override;

  static void Raise(Event<>& event);

  static inline Ref<IntroSceneMessenger> instance;
};

/// Lets the listeners of a level reach the messenger, which outlives that level.
class IntroSceneRelay : public Component {
 public:
  static void Describe(Type<IntroSceneRelay>& type);
};
