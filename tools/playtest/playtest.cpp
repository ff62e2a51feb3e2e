/*
 * Drives the engine in fixed steps: a gesture feeds its input first and then calls `RunFrame`, so
 * that the frame can see it. Gestures take viewport points and scale them by the screen size as
 * they feed them.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/io/http.h"
#include "engine/render/rendering.h"
#include "platform/game_area.h"
#include "platform/gl_window.h"
#include "platform/url_opener.h"
#include "platform/web_view/typesetting.h"

namespace {

// Rounds to the nearest frame: 0.5 s gives 30, and 0.005 s gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Playtest::kFrame)); }

}  // namespace

Playtest::Playtest(const Options& options, Pace pace) : app(options), pace(pace) {
  if (options.size) {
    const Rect area = GameArea(options.size->x, options.size->y);
    Screen::Resize(static_cast<int>(area.width), static_cast<int>(area.height));
  }
  UrlOpener::launcher = [this](const std::string& url) { opened.push_back(url); };
  GlWindow::DrawOffscreen();
  RunFrame();
}

// The launcher holds `this`, so it must not outlive the object.
Playtest::~Playtest() { UrlOpener::launcher = nullptr; }

void Playtest::RunFrame() {
  using namespace std::chrono;
  if (app.engine.IsPaused()) return;
  if (pace.realtime) {
    std::this_thread::sleep_until(nextFrame);
    // After a 50 ms frame the sum is already past, so the present is taken and lost time is not
    // made up in a burst.
    nextFrame = std::max(nextFrame + duration_cast<Clock::duration>(duration<float>(kFrame)), Clock::now());
  }
  if (pace.settled) Settle();
  if (beforeFrame) beforeFrame();
  // Started after the sleep, `Settle` and `beforeFrame`, so none of them counts in the frame time.
  const Clock::time_point start = Clock::now();
  app.engine.RunFrame(kFrame, pace.draw ? Engine::Drawing::Draw : Engine::Drawing::Skip);
  if (pace.draw) Rendering::Finish();
  frameTimes.push_back(duration<float, std::milli>(Clock::now() - start).count());
  if (pace.draw) trianglesSent += Rendering::TrianglesSent();
}

void Playtest::Settle() {
  const Clock::time_point end = Clock::now() + std::chrono::seconds(10);
  while ((HttpRequest::AnyUnderWay() || Typesetting::AnyUnderWay()) && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

void Playtest::Wait(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) RunFrame();
}

void Playtest::Down(Vec2 point) {
  finger = point;
  InputFeed::Press(0, finger * Screen::Size());
  RunFrame();
}

void Playtest::Move(Vec2 to, float seconds) {
  const Vec2 from = std::exchange(finger, to);
  // At least one frame, so that a move of 0 s still reaches `to`.
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Over 0.05 s the finger is fed at 1/3, 2/3 and 1 of the way.
    InputFeed::Move(0, Lerp(from, to, static_cast<float>(frame) / frames) * Screen::Size());
    RunFrame();
  }
}

void Playtest::Up() {
  InputFeed::Release(0);
  RunFrame();
}

void Playtest::Back() {
  for (const bool down : {true, false}) {
    InputFeed::Back(down);
    RunFrame();
  }
}

Image Playtest::Shot() {
  if (!pace.draw) Rendering::DrawFrame();
  return Rendering::Capture();
}
