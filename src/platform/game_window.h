#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "platform/gl_window.h"
#include "platform/launch_picture.h"

class Engine;
union SDL_Event;

/// The window that the game is played in, and its frame loop. Make it before the engine.
class GameWindow {
 public:
  /// With no size, the largest 3:4 window that fits the display well.
  GameWindow(std::optional<glm::ivec2> size, bool fullscreen);

  /// Runs frames until the window is closed or the game quits.
  void Run(Engine& engine);

 private:
  using Clock = std::chrono::steady_clock;

  /// On a display that is open.
  GameWindow(glm::ivec2 size, std::uint32_t flags);

  void FitGameArea();
  void Handle(const SDL_Event& event, Engine& engine);
  void HandlePointer(const SDL_Event& event) const;
  /// `point` runs from 0 to 1 from the window's top left.
  Vec2 ToScreen(Vec2 point) const;
  /// Waits for the frame's turn and gives the seconds since the last one.
  float AwaitFrame();

  LaunchPicture launchPicture;  // laid out while the window opens
  GlWindow window;
  glm::ivec2 pixels{0};
  Rect area;
  Clock::time_point lastFrame, nextFrame;
  bool launchPictureShown = false;
  bool firstFrame = true;
};
