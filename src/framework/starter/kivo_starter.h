#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/base/events/kivo_base_event_aggregator.h"

class AudioListener;

namespace Kivo::Starter2 {

class KivoStarterBuildPlatformSpecification;
class KivoStarterFader;
class KivoStarterPlayer;

BOOST_DEFINE_ENUM_CLASS(KivoStarterState, Idle, Busy, Releasing)

/// Runs the app's first level, "KivoStarter": it plays the splash, loads the next level of the order behind
/// its background, and waits there until the game releases it.
class KivoStarter : public Component {
 public:
  static void Describe(Type<KivoStarter>& type);

  /// Null before its level and after it.
  static KivoStarter* Instance() { return instance; }
  static bool IsPresent() { return Instance() != nullptr; }

  /// The background has begun to fade.
  Event<> OnReleaseStart;
  /// The level is gone. A handler is held only once, and is dropped afterwards.
  static inline Base::KivoBaseEventBase<> OnReleaseComplete;

  /// Fades the background away and unloads the level. Only the first call counts.
  void Release();
  bool IsReleasePending() const { return isReleasePending; }

 private:
  void Awake() override;
  void Start() override;

  void BuildPlatformSpecification_OnProcessBuildPlatformPostSteps();
  void HandleOnPlayerComplete();
  Routine LoadNextSceneRoutine();
  Routine ReleaseRoutine();
  static void HandleOnBackgroundFadeOutComplete();
  static void HandleOnSceneUnloaded(const std::string& level);

  static inline Ref<KivoStarter> instance;

  Ref<AudioListener> audioListener;
  Ref<KivoStarterPlayer> player;
  Ref<KivoStarterFader> backgroundFader;
  Ref<KivoStarterBuildPlatformSpecification> buildPlatformSpecification;

  KivoStarterState state = KivoStarterState::Idle;
  bool isReleasePending = false;
};

}  // namespace Kivo::Starter2
