/*
 * Counts frames over a stretch of real time and writes their rate as text.
 */
#include "game/shell/helpers/frame_rate_displayer.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/text_mesh.h"

void FrameRateDisplayer::Describe(Type<FrameRateDisplayer>& type) {
  type.Field("updateInterval", &FrameRateDisplayer::updateInterval);
}

void FrameRateDisplayer::Start() { Application::targetFrameRate = 60; }

void FrameRateDisplayer::Update() {
  ++frame;
  const double elapsed = Time::RealNow() - timeCounter;
  // With an interval of 0 this also stops a division by zero. 31 frames in 0.5 seconds show as 62.
  if (elapsed <= updateInterval) return;
  Get<TextMesh>()->text = std::to_string(static_cast<int>(frame / elapsed));
  timeCounter = Time::RealNow();
  frame = 0;
}
