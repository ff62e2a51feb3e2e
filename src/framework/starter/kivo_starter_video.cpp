/*
 * Plays the splash video and reports one of two outcomes. Reaching the end leads to `OnComplete`;
 * an error or a call to `Interrupt` leads to `OnInterrupted`. Both go through `EndRoutine`, which
 * turns the video player off before it raises the event. `Initialize` must come before `Play`,
 * since it sets the clip and the subscriptions.
 */
#include "framework/starter/kivo_starter_video.h"

#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/io/resources.h"
#include "engine/ui/rect_transform.h"
#include "framework/base/settings/kivo_game_settings_controller.h"
#include "framework/starter/kivo_starter_log_helper.h"
#include "framework/starter/splash_language.h"
#include "platform/video_player.h"

namespace Kivo::Starter2 {

namespace {

constexpr float kVideoSkipTargetTime = 7;  // seconds
constexpr float kVideoHeightPerWidth = 1.45F;

}  // namespace

void KivoStarterVideo::Describe(Type<KivoStarterVideo>& type) {
  type.Field("videoViewport", &KivoStarterVideo::videoViewport)
      .Field("videoPlayer", &KivoStarterVideo::videoPlayer)
      .Field("videoClipEnglish", &KivoStarterVideo::videoClipEnglish)
      .Field("videoClipChinese", &KivoStarterVideo::videoClipChinese);
}

void KivoStarterVideo::Initialize() {
  ConfigureViewportRect();
  videoPlayer->clip = IsSplashChinese() ? videoClipChinese : videoClipEnglish;
  // The game, which applies the user's switches to all other sound, is not there yet.
  if (Base::KivoGameSettingsController::GetModuleStatus(Base::KivoGameSettingsModuleType::MUSIC))
    videoPlayer->audioSource = videoPlayer->Get<AudioSource>();
  videoPlayer->OnPrepared.Subscribe(this, [this] { canBeInterrupted = true; });
  videoPlayer->OnEndReached.Subscribe(this, &KivoStarterVideo::OnVideoComplete);
  videoPlayer->OnError.Subscribe(this, &KivoStarterVideo::OnVideoErrorReceived);
}

void KivoStarterVideo::Play() { videoPlayer->Play(); }

void KivoStarterVideo::Skip() {
  const float time = videoPlayer->PlaybackTime();
  // Skipping only moves forward: at 3 seconds it jumps to 7, at 8 it does nothing, so repeated
  // calls cannot rewind the video.
  if (!videoPlayer->IsPlaying() || time <= 0 || time >= kVideoSkipTargetTime) return;
  KivoStarterLogHelper::Log("Skipping video.");
  videoPlayer->SetPlaybackTime(kVideoSkipTargetTime);
}

void KivoStarterVideo::Interrupt() {
  // Cleared at once, not in the routine, so that a pause during the frame of waiting finds the
  // flag already off.
  canBeInterrupted = false;
  KivoStarterLogHelper::Log("Falling back to static logo.");
  videoPlayer->Stop();
  StartRoutine(EndRoutine(OnInterrupted));
}

void KivoStarterVideo::DisableVideo() { videoPlayer->SetEnabled(false); }

void KivoStarterVideo::ConfigureViewportRect() {
  if (Screen::Width() >= Screen::Height()) return;
  // The height is a share of the screen's: an aspect of 0.5 gives 0.725, so the anchors become
  // 0.1375 and 0.8625 and the video sits centred.
  const float height = Screen::Aspect() * kVideoHeightPerWidth;
  videoViewport->anchorMin.y = (1 - height) / 2;
  videoViewport->anchorMax.y = (1 + height) / 2;
}

void KivoStarterVideo::OnVideoComplete() {
  canBeInterrupted = false;
  StartRoutine(EndRoutine(OnComplete));
}

void KivoStarterVideo::OnVideoErrorReceived(const std::string& message) {
  KivoStarterLogHelper::LogError("VideoPlayer has reported an error: " + message);
  // A further error would otherwise call `Interrupt` again and raise `OnInterrupted` twice.
  videoPlayer->OnError.Unsubscribe(this, &KivoStarterVideo::OnVideoErrorReceived);
  Interrupt();
}

// `outcome` is a reference used after the wait, so pass a member event, never a temporary.
Routine KivoStarterVideo::EndRoutine(const Event<>& outcome) {
  co_await NextFrame();
  DisableVideo();
  outcome.Raise();
}

}  // namespace Kivo::Starter2
