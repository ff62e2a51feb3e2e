/*
 * Averages the rates of single frames and writes the mean out at intervals.
 */
#include "toolkit/interaction/props/fps_read_out.h"

#include "engine/core/time.h"
#include "engine/render/text_mesh.h"

void FPSReadOut::Start() {
  if (BecomeInstance(instance)) Object().KeepAcrossLoads();
}

void FPSReadOut::Update() {
  // A frame without game time would divide by zero below.
  if (Time::Delta() == 0) return;
  timeleft -= Time::Delta();
  // A scale of 0.5 and a delta of 0.01 count as 50.
  accum += Time::Scale() / Time::Delta();
  ++frames;
  if (timeleft > 0) return;

  Get<TextMesh>()->text = fmt::format("{:.2f}", accum / frames);
  timeleft = kUpdateInterval;
  accum = 0;
  frames = 0;
}

void FPSReadOut::CheckText() const {
  if (!Get<TextMesh>()) throw ContentError("it needs a TextMesh on its object");
}
