/*
 * Averages recent velocities over a sliding window: Record drops the oldest samples until the rest
 * fit, so with a window of 0.1 s, two samples of 0.06 s leave the newer one.
 */
#include "toolkit/interaction/touch/drag_statistics.h"

void DragStatistics::Record(Vec3 velocity, float deltaTime) {
  samples.push_back({velocity, deltaTime});
  totalTime += deltaTime;
  while (totalTime > maxTime && !samples.empty()) {
    totalTime -= samples.front().time;
    samples.pop_front();
  }
}

Vec3 DragStatistics::GetResult() const {
  Vec3 sum(0);
  for (const Sample& sample : samples) sum += sample.velocity;
  return samples.empty() ? sum : sum / static_cast<float>(samples.size());
}

void DragStatistics::Reset() {
  samples.clear();
  totalTime = 0;
}
