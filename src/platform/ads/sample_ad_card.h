#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/ads/game_halt.h"

class RectTransform;

/// How a full-screen sample ad plays.
enum class SampleAdPlayback { Still, Video, UnskippableVideo };

/// Runs a full-screen sample ad, which halts the game and takes every touch and the Back key. A video is
/// the same picture over a bar that fills.
class SampleAdCard : public Component {
 public:
  static void Describe(Type<SampleAdCard>& type);

  void Play(SampleAdPlayback playback);

  /// The close button or the Back key was pressed, or the player has come back from another app. The
  /// argument says whether the ad was seen to its end.
  Event<bool> OnDismissed;

 private:
  void OnEnable() override { halt.emplace(); }
  void OnDisable() override { halt.reset(); }
  void OnApplicationPause(bool paused) override;
  void Update() override;
  void Dismiss() { OnDismissed.Raise(progress >= 1); }

  Ref<SceneObject> closeButton;
  Ref<RectTransform> progressBar;  // fills its parent from the left
  float videoLength = 5;           // seconds
  float progress = 0;
  std::optional<GameHalt> halt;
};
