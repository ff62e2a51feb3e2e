#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/starter/kivo_starter_initializable.h"

class RectTransform;
class VideoClip;
class VideoPlayer;

namespace Kivo::Starter2 {

/// The splash video. It ends in one of its two events, a frame after the cause.
class KivoStarterVideo : public Component, public IKivoStarterInitializable {
 public:
  static void Describe(Type<KivoStarterVideo>& type);

  Event<> OnComplete;
  /// By an error, or by `Interrupt`.
  Event<> OnInterrupted;

  void Initialize() override;
  void Play();
  /// Jumps to the seventh second, or to the end of a shorter clip.
  void Skip();
  bool CanBeInterrupted() const { return canBeInterrupted; }
  void Interrupt();
  void DisableVideo();

 private:
  void ConfigureViewportRect();
  void OnVideoComplete();
  void OnVideoErrorReceived(const std::string& message);
  Routine EndRoutine(const Event<>& outcome);

  Ref<RectTransform> videoViewport;  // the part of the screen that shows the video
  Ref<VideoPlayer> videoPlayer;      // with an `AudioSource` beside it
  std::shared_ptr<VideoClip> videoClipEnglish, videoClipChinese;

  bool canBeInterrupted = false;
};

}  // namespace Kivo::Starter2
