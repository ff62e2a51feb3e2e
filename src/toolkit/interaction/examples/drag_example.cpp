/*
 * Follows a drag by its two events: a grab changes the tune, and a release starts a routine that
 * waits for rest. The bobbing tween is set up once and needs no further calls.
 */
#include "toolkit/interaction/examples/drag_example.h"

#include "engine/core/log.h"
#include "toolkit/interaction/audio/music_manager.h"
#include "toolkit/interaction/touch/drag.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

void DragExample::Describe(Type<DragExample>& type) {
  type.Field("tunes", &DragExample::tunes).Field("bobbing", &DragExample::bobbing);
}

void DragExample::Start() {
  Get<Drag>()->OnDragStart.Subscribe(this, &DragExample::HandleDragStart);
  Get<Drag>()->OnDragEnd.Subscribe(this, &DragExample::HandleDragEnd);
  PlayNextTune();

  TweenOptions bob = ScheduledTweenParams{.easeType = ScheduledTweenEaseType::easeInOutSine}.ToHash();
  bob.Set("loopType", ScheduledTweenEaseType::pingPong);
  TweenScheduler::MoveLocalY(*bobbing, bobbing->LocalPosition().y + 0.5F, 2, bob);
}

void DragExample::HandleDragStart() {
  // Ends a wait left from the last release, which could otherwise report rest during or after this
  // grab.
  StopAllRoutines();
  Log::Info("Grabbed at x = {:.2f}", Object().Position().x);
  PlayNextTune();
}

void DragExample::HandleDragEnd() {
  Log::Info("Let go at x = {:.2f}", Object().Position().x);
  StartRoutine(ReportRest());
}

Routine DragExample::ReportRest() {
  while (Get<Drag>()->idleVelocity != Vec3(0)) co_await NextFrame();
  Log::Info("At rest at x = {:.2f}", Object().Position().x);
}

void DragExample::PlayNextTune() {
  // Three tunes play in the order 0, 1, 2, 0; the check for an empty list also prevents a modulus
  // by zero.
  if (!tunes.empty()) MusicManager::PlayClip(tunes[tunesPlayed++ % tunes.size()]);
}
