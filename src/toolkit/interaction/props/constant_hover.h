#pragma once

#include "engine/scene/component.h"

/// Bobs its object up and down on a sine wave.
class ConstantHover : public Component {
 public:
  static void Describe(Type<ConstantHover>& type);

  /// Begins a new wave around the object's present height, as at the start.
  void Reset();
  /// Switched on again, it goes on from the phase at which it stopped.
  void Toggle(bool value);
  bool IsOn() const { return on; }

  bool startAtRandomDistance = false;
  float origY = 0;             // the local height at the middle of the wave
  float hoverDistance = 0.3F;  // to either side of it
  float timePerHover = 1;      // seconds for a whole wave

 private:
  void Start() override { Reset(); }
  void Update() override;

  double startTime = 0;
  double lastTimeDelta = 0;
  bool on = true;
};
