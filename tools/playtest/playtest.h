#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "engine/render/image.h"

/// The whole game with no window, on a fixed clock, played by calls. Points are viewport points: 0 to 1
/// from the bottom left.
class Playtest {
 public:
  static constexpr float kFrame = 1.F / 60;

  struct Pace {
    bool draw = false;      // every frame, not only for a shot
    bool realtime = false;  // no faster than the wall clock
    /// Each frame first waits for every request and page layout under way to end, so that what comes
    /// from outside lands on the same frame in every run. It waits 10 s at most.
    bool settled = false;
  };

  /// Runs the first frame, so the first level is there.
  Playtest(const Options& options, Pace pace);
  ~Playtest();

  void RunFrame();
  void Wait(float seconds);

  /// One finger. `Down` and `Up` run one frame; `Move` glides in a straight line and runs at least one.
  void Down(Vec2 point);
  void Move(Vec2 to, float seconds);
  void Up();
  /// A press and its release: two frames.
  void Back();
  /// While the app is paused no frame runs.
  void SetPaused(bool paused) { app.engine.SetPaused(paused); }

  Image Shot();

  /// The milliseconds that each frame has taken since the last call.
  std::vector<float> TakeFrameTimes() { return std::exchange(frameTimes, {}); }
  /// The triangles that the drawn frames have sent since the last call.
  size_t TakeTrianglesSent() { return std::exchange(trianglesSent, 0); }
  /// The links given to the URL opener so far. None is really opened.
  const std::vector<std::string>& Opened() const { return opened; }

  /// Called before each frame, where a player may feed input at once: to close what pops up, say. It
  /// runs no frame itself.
  std::function<void()> beforeFrame;

 private:
  using Clock = std::chrono::steady_clock;

  static void Settle();

  App app;
  Pace pace;
  Vec2 finger{0};
  Clock::time_point nextFrame = Clock::now();
  std::vector<float> frameTimes;
  size_t trianglesSent = 0;
  std::vector<std::string> opened;
};
