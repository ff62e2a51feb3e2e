#pragma once

#include "framework/starter/kivo_starter_logo.h"
#include "framework/starter/kivo_starter_video.h"

namespace Kivo::Starter2 {

/// The splash: the video, or the logo where that cannot play, fails or is left by the user.
class KivoStarterPlayer : public Component, public IKivoStarterInitializable {
 public:
  static void Describe(Type<KivoStarterPlayer>& type);

  /// Once, whichever was shown.
  Event<> OnComplete;

  void Initialize() override;
  void Play();
  void Skip() { video->Skip(); }

 private:
  void OnApplicationPause(bool paused) override;
  void RaiseOnComplete() { OnComplete.Raise(); }

  Ref<KivoStarterLogo> logo;
  Ref<KivoStarterVideo> video;
};

}  // namespace Kivo::Starter2
