/*
 * Plays out the life of one ad from a scripted outcome. A load waits out its delay and raises one
 * of three load events; a show uses up the loaded ad and presents it a frame later. Two routine
 * handles, one for the answer and one for the appearance, let a newer call cancel an older one.
 */
#include "platform/ads/sample_placement.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/ads/sample_ad.h"

namespace {

using Kind = SampleAdOutcome::Kind;

// `call` is taken by value, because the coroutine outlives the caller's statement.
Routine InNextFrame(std::function<void()> call) {
  co_await NextFrame();
  call();
}

}  // namespace

void SamplePlacement::Load(std::string_view id) {
  const SampleAdOutcome outcome = SampleAdOutcome::Next(network);
  Log::Info("Sample {} loads {}: {}", network, id, EnumName(outcome.kind));
  if (loading) loading->Stop();
  // Silence starts no answer, so no report follows this load.
  if (outcome.kind != Kind::Silence) loading = Routines::Start(this, Answer(outcome));
}

Routine SamplePlacement::Answer(SampleAdOutcome outcome) {
  co_await WaitRealSeconds(outcome.delay);
  // Cleared before the event, so a handler sees `IsLoading` false and may load again without
  // stopping the routine it runs in.
  loading = nullptr;
  if (outcome.Loads()) loaded = outcome.kind;
  (outcome.Loads() ? OnLoaded : outcome.kind == Kind::NoFill ? OnEmpty : OnLoadFailed).Raise();
}

void SamplePlacement::ShowCard(SampleAdPlayback playback) {
  Show([this, playback]() -> SampleAd& {
    SampleAd& ad = SampleAd::ShowCard(network);
    ad.Get<SampleAdCard>()->Play(playback);
    ad.Get<SampleAdCard>()->OnDismissed.Subscribe(this, &SamplePlacement::HandleDismissed);
    return ad;
  });
}

void SamplePlacement::ShowBanner(bool onTop) {
  Show([onTop]() -> SampleAd& { return SampleAd::ShowBanner(onTop); });
}

void SamplePlacement::Show(std::function<SampleAd&()> present) {
  // The ad is spent even if it fails: after one Fill, a second call finds nothing loaded and
  // reports `OnShowFailed`, as Broken does.
  if (std::exchange(loaded, std::nullopt) != Kind::Fill) return Later([this] { OnShowFailed.Raise(); });
  Close();
  appearing = Routines::Start(this, InNextFrame([this, present = std::move(present)] {
                                shown = &present();
                                OnShown.Raise();
                              }));
}

void SamplePlacement::Close() {
  if (appearing) appearing->Stop();
  if (SampleAd* ad = std::exchange(shown, nullptr)) ad->Remove();
}

void SamplePlacement::HandleDismissed(bool watched) {
  Close();
  if (watched) Later([this] { OnWatched.Raise(); });
  Later([this] { OnClosed.Raise(); });
}

void SamplePlacement::Later(std::function<void()> report) {
  Routines::Start(this, InNextFrame(std::move(report)));
}
