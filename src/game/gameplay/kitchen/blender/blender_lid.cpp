/*
 * Turns each request into a delayed call, which plays a sound and swings the lid; the end of the
 * swing raises the matching event.
 */
#include "game/gameplay/kitchen/blender/blender_lid.h"

#include "game/shell/sound/sound_manager.h"
#include "toolkit/interaction/tween/scheduled_tween_params.h"

void BlenderLid::Describe(Type<BlenderLid>& type) {
  type.Field("lidOpenRotation", &BlenderLid::lidOpenRotation)
      .Field("lidOpenTime", &BlenderLid::lidOpenTime)
      .Method("OpenLid", &BlenderLid::OpenLid)
      .Method("CloseLid", &BlenderLid::CloseLid)
      .Method("OnOpenFinish", &BlenderLid::OnOpenFinish)
      .Method("OnCloseFinish", &BlenderLid::OnCloseFinish);
}

void BlenderLid::Open(float delay) {
  // Drops a waiting request of either kind, so a drag that opens the lid also calls off a pending
  // close.
  CancelInvoke();
  Invoke("OpenLid", delay);
}

void BlenderLid::Close(float delay) {
  CancelInvoke();
  Invoke("CloseLid", delay);
}

// Both poses are read once, so moving `lidOpenRotation` later changes nothing.
void BlenderLid::Start() {
  lidCloseEularAngle = Object().EulerAngles();
  lidOpenEularAngle = lidOpenRotation->EulerAngles();
}

void BlenderLid::OpenLid() {
  SoundManager::PlayOneShot("blenderopen");
  SwingTo(lidOpenEularAngle, "OnOpenFinish");
}

void BlenderLid::CloseLid() {
  SoundManager::PlayOneShot("blenderclose", "kitchen");
  SwingTo(lidCloseEularAngle, "OnCloseFinish");
}

void BlenderLid::SwingTo(Vec3 angles, std::string onComplete) {
  // Stops a swing under way, or two tweens would turn the lid at once.
  TweenScheduler::Cancel(Object());
  const ScheduledTweenParams swing{.easeType = ScheduledTweenEaseType::easeOutBounce,
                                   .onComplete = std::move(onComplete)};
  TweenScheduler::Rotate(Object(), angles, lidOpenTime, swing.ToHash());
}
