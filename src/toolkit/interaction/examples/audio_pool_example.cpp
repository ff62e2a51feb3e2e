/*
 * Asks the pool for a source at each touch, and starts sound and animation only if it gets one.
 */
#include "toolkit/interaction/examples/audio_pool_example.h"

#include "engine/animation/animation.h"
#include "engine/io/resources.h"
#include "toolkit/interaction/animation/animation_helper.h"
#include "toolkit/interaction/touch/input_detector.h"

void AudioPoolExample::Describe(Type<AudioPoolExample>& type) {
  type.Field("pool", &AudioPoolExample::pool).Field("clip", &AudioPoolExample::clip);
}

void AudioPoolExample::Start() {
  Get<InputDetector>()->OnTouch.Subscribe(this, &AudioPoolExample::HandleTouch);
}

void AudioPoolExample::HandleTouch() {
  AudioSource* source = pool->GetSource(clip);
  if (!source) return;
  // Until it plays, the source counts as idle and the pool would hand it out again.
  source->Play();
  AnimationHelper::SetToTimeAndPlay(*Get<Animation>(), 0);
}
