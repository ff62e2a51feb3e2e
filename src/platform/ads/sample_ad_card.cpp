/*
 * Drives a full-screen sample ad from one progress value, which fills the bar, brings up the close
 * button and decides whether the ad counts as seen.
 */
#include "platform/ads/sample_ad_card.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

void SampleAdCard::Describe(Type<SampleAdCard>& type) {
  type.Field("closeButton", &SampleAdCard::closeButton)
      .Field("progressBar", &SampleAdCard::progressBar)
      .Field("videoLength", &SampleAdCard::videoLength);
  type.Method("Dismiss", &SampleAdCard::Dismiss);
}

void SampleAdCard::Play(SampleAdPlayback playback) {
  // A still ad starts complete, so it can be closed at once and counts as seen.
  progress = playback == SampleAdPlayback::Still ? 1 : 0;
  progressBar->Object().Parent()->SetActive(playback != SampleAdPlayback::Still);
  closeButton->SetActive(playback != SampleAdPlayback::UnskippableVideo);
}

void SampleAdCard::OnApplicationPause(bool paused) {
  if (!paused) Dismiss();
}

void SampleAdCard::Update() {
  // Real time, because the halt has set the game's time scale to 0. At a length of 5 seconds, a
  // frame of 0.1 adds 0.02.
  progress = Clamp01(progress + Time::RealDelta() / videoLength);
  progressBar->anchorMax.x = progress;
  if (progress >= 1) closeButton->SetActive(true);
  // The press is taken before the button is checked, so one made too early is used up and does not
  // close the ad later.
  if (Input::TakeBackPress() && closeButton->IsActive()) Dismiss();
}
