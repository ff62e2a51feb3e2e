#pragma once

#include "app/options.h"
#include "engine/engine.h"

/// The whole game, wired together and ready for its first frame.
class App {
 public:
  explicit App(const Options& options);

  /// Makes every library's components known to levels.
  static void RegisterTypes();

  Engine engine;
};
