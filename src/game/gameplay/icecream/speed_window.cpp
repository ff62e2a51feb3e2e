/*
 * Divides the window's total distance by its total time, so a long frame weighs more than a short
 * one.
 */
#include "game/gameplay/icecream/speed_window.h"

void SpeedWindow::Record(float distance, float seconds) {
  if (samples.size() == recordCount) samples.pop_front();
  samples.push_back({distance, seconds});

  Sample sum{0, 0};
  for (const Sample& sample : samples) sum = {sum.distance + sample.distance, sum.seconds + sample.seconds};
  // A window without any time keeps the last speed.
  if (samples.size() == recordCount && sum.seconds > 0) speed = sum.distance / sum.seconds;
}

void SpeedWindow::Reset() {
  samples.clear();
  speed = 0;
}
