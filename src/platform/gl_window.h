#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.h"

struct SDL_Window;

/// A window of the platform with a current OpenGL ES 3.0 context.
class GlWindow {
 public:
  /// Settles what the drivers read from the environment, where it does not say otherwise, and that all
  /// threads share one heap. Call it while the process has one thread.
  static void PrepareDriver();
  /// Starts the platform's video. Throws a `std::runtime_error` when there is no display.
  static void OpenDisplay();
  /// Lets the engine draw with no display. The context is made when something is first drawn.
  static void DrawOffscreen();

  /// Throws a `std::runtime_error` when there is no driver. `flags` are SDL's window flags.
  GlWindow(glm::ivec2 size, std::uint32_t flags);

  SDL_Window* Get() const { return window.get(); }

 private:
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};
