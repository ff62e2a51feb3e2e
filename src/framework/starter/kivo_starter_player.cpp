/*
 * Chooses between video and logo and joins their ends into one `OnComplete`. An interrupted video
 * raises `OnInterrupted` instead of its own completion, which starts the logo, and the logo's end
 * then completes the splash.
 */
#include "framework/starter/kivo_starter_player.h"

#include "framework/starter/kivo_starter_log_helper.h"
#include "platform/device.h"

namespace Kivo::Starter2 {

namespace {

constexpr int kFirstApiLevelWithVideo = 19;

// Level 18 gets the logo, level 19 the video.
bool AssertLogoRequired() { return Device::apiLevel < kFirstApiLevelWithVideo; }

}  // namespace

void KivoStarterPlayer::Describe(Type<KivoStarterPlayer>& type) {
  type.Field("logo", &KivoStarterPlayer::logo).Field("video", &KivoStarterPlayer::video);
  type.Method("Skip", &KivoStarterPlayer::Skip);
}

void KivoStarterPlayer::Initialize() {
  logo->OnLogoComplete.Subscribe(this, &KivoStarterPlayer::RaiseOnComplete);
  logo->Initialize();
  video->OnComplete.Subscribe(this, &KivoStarterPlayer::RaiseOnComplete);
  video->OnInterrupted.Subscribe(this, [this] { logo->Play(); });
  video->Initialize();
}

void KivoStarterPlayer::Play() {
  if (AssertLogoRequired()) {
    KivoStarterLogHelper::Log("Video will not be played. Displaying static logo.");
    video->DisableVideo();
    logo->Play();
  } else {
    video->Play();
  }
}

void KivoStarterPlayer::OnApplicationPause(bool paused) {
  // Without the check, pausing during the logo or after the video would start the logo again.
  if (paused && video->CanBeInterrupted()) video->Interrupt();
}

}  // namespace Kivo::Starter2
